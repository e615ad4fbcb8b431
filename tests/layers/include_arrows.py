#!/usr/bin/env python3
"""Every include of src/ along the layers' arrows (layer_arrows.txt), and the
README's picture of the arrows the same lines.

    include_arrows.py SOURCE_DIR

An include against the arrows, or from a folder the arrows do not name, is
printed as FILE:LINE and fails the test; so does a README whose arrows differ.
"""
import pathlib
import re
import sys

root = pathlib.Path(sys.argv[1])
table = root / "tests/layers/layer_arrows.txt"
arrow_lines = [line for line in table.read_text().splitlines() if line and not line.startswith("#")]

below = {}
for line in arrow_lines:
    layer, _, targets = line.partition("->")
    below[layer.strip()] = targets.split()


def reach(layer):
    seen, todo = set(), [layer]
    while todo:
        for target in below.get(todo.pop(), []):
            if target not in seen:
                seen.add(target)
                todo.append(target)
    return seen


def layer_of(path):
    parts = pathlib.PurePosixPath(path).parts
    if len(parts) == 1:
        return "main" if parts[0] == "main.cpp" else None
    return parts[0]


src = root / "src"
failures = []
for file in sorted(src.rglob("*")):
    if file.suffix not in (".h", ".cpp"):
        continue
    relative = file.relative_to(src).as_posix()
    layer = layer_of(relative)
    if layer not in below:
        failures.append(f"src/{relative}: the folder {layer} is not a layer of {table.name}")
        continue
    allowed = reach(layer) | {layer}
    for number, text in enumerate(file.read_text(errors="replace").splitlines(), 1):
        match = re.match(r'\s*#\s*include\s+"([^"]+)"', text)
        if not match or not (src / match.group(1)).exists():
            continue  # the system's headers and the build's generated ones
        target = layer_of(match.group(1))
        if target not in allowed:
            failures.append(f"src/{relative}:{number}: {layer} includes {target}: {match.group(1)}")

readme = (root / "README.md").read_text()
shown = re.search(r"<!-- layer arrows -->\n```\n(.*?)```\n", readme, re.S)
if not shown:
    failures.append("README.md: no block of the layers' arrows after <!-- layer arrows -->")
elif shown.group(1).splitlines() != arrow_lines:
    failures.append("README.md: the layers' arrows differ from tests/layers/layer_arrows.txt")

for failure in failures:
    print(failure)
if failures:
    sys.exit(1)
print(f"PASS: every include of src/ goes along the {len(arrow_lines)} layers' arrows, "
      "and the README shows them")
