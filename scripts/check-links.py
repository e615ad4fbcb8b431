#!/usr/bin/env python3
"""Every link in the pages of an unpacked release folder resolves inside it:
a Markdown link `[text](target)` or an HTML `href="target"` of a page in the
folder or below it names a file inside the folder, and a `#fragment` an id
(HTML) or a heading (Markdown) of the page it points into. A link that leaves
the folder (a web address, a path outside it) fails too: what the zip or the
package holds is all its user has.

    check-links.py FOLDER
"""
import html
import pathlib
import re
import sys
import urllib.parse

folder = pathlib.Path(sys.argv[1]).resolve()


def markdown_links(text):
    # Links outside code: the text of fenced blocks and `code` spans is no link.
    text = re.sub(r"```.*?```", "", text, flags=re.S)
    text = re.sub(r"`[^`\n]*`", "", text)
    return re.findall(r"\]\(([^)\s]+)\)", text)


def markdown_anchors(text):
    anchors = set()
    for heading in re.findall(r"^#+\s+(.*)$", text, flags=re.M):
        slug = re.sub(r"[^\w\- ]", "", heading.strip().lower()).replace(" ", "-")
        anchors.add(slug)
    return anchors


def html_links(text):
    return [html.unescape(link) for link in re.findall(r'href="([^"]*)"', text)]


def html_anchors(text):
    return {html.unescape(anchor) for anchor in re.findall(r'id="([^"]*)"', text)}


def name(path):
    return path.relative_to(folder).as_posix()


pages = sorted(p for p in folder.rglob("*") if p.suffix in (".md", ".html") and p.is_file())
anchors = {}
links = {}
for page in pages:
    text = page.read_text(encoding="utf-8")
    if page.suffix == ".md":
        anchors[page], links[page] = markdown_anchors(text), markdown_links(text)
    else:
        anchors[page], links[page] = html_anchors(text), html_links(text)

failures = []
count = 0
for page in pages:
    for link in links[page]:
        count += 1
        parts = urllib.parse.urlsplit(link)
        if parts.scheme or parts.netloc:
            failures.append(f"{name(page)}: {link}: leaves the folder")
            continue
        target = (page.parent / urllib.parse.unquote(parts.path)).resolve() if parts.path else page
        if not target.is_relative_to(folder) or not target.is_file():
            failures.append(f"{name(page)}: {link}: no such file in the folder")
            continue
        fragment = urllib.parse.unquote(parts.fragment)
        if fragment and fragment not in anchors.get(target, set()):
            failures.append(f"{name(page)}: {link}: no such place in {name(target)}")

for failure in failures:
    print(failure)
if failures:
    sys.exit(1)
print(f"{count} links in {', '.join(name(p) for p in pages)}: each resolves inside the folder")
