#!/usr/bin/env python3
"""The Debian changelog made from CHANGELOG.md: one entry per release, newest
first, each bullet of the release an item, in Debian's layout.

    debian-changelog.py [CHANGELOG.md]          prints it
    debian-changelog.py --check FILE [CHANGELOG.md]  fails unless FILE is it
"""
import datetime
import re
import sys
import textwrap

MAINTAINER = "Tenvale Bowling maintainers <maintainers@users.noreply.c-seed-574252a1.example>"

arguments = sys.argv[1:]
check = None
if arguments[:1] == ["--check"]:
    check, arguments = arguments[1], arguments[2:]
source = arguments[0] if arguments else "CHANGELOG.md"
text = open(source, encoding="utf-8").read()

entries = []
for match in re.finditer(r"^## (\S+) \((\d{4}-\d{2}-\d{2})\)\n(.*?)(?=^## |\Z)", text, re.M | re.S):
    version, date, body = match.groups()
    items = [" ".join(item.split()) for item in re.split(r"^- ", body, flags=re.M)[1:]]
    day = datetime.date.fromisoformat(date)
    # The version's date, at noon UTC: the zip's files carry it.
    stamp = day.strftime("%a, %d %b %Y") + " 12:00:00 +0000"
    lines = [f"tenvale ({version}) unstable; urgency=medium", ""]
    for item in items:
        plain = item.replace("`", "")
        lines += textwrap.wrap(plain, 78, initial_indent="  * ", subsequent_indent="    ",
                               break_on_hyphens=False)
    lines += ["", f" -- {MAINTAINER}  {stamp}"]
    entries.append("\n".join(lines) + "\n")
if not entries:
    sys.exit(f"{source}: no release headed '## VERSION (YYYY-MM-DD)'")
made = "\n".join(entries)

if check is None:
    sys.stdout.write(made)
elif open(check, encoding="utf-8").read() != made:
    sys.exit(f"{check} is not what {source} makes: scripts/debian-changelog.py > {check}")
else:
    print(f"{check}: made from {source}, {len(entries)} releases")
