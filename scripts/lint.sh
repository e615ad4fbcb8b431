#!/usr/bin/env bash
# clang-tidy, with the checks of .clang-tidy, over every source of src/ in the
# compile commands of BUILD_DIR (the Linux build's, and the Windows key tables
# that it compiles too). Prints the findings; fails if there is one.
#   lint.sh BUILD_DIR
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:?usage: lint.sh BUILD_DIR}
jobs=${JOBS:-2}

python3 - "$build/compile_commands.json" <<'PY' >"$build/lint-files.txt"
import json, os, sys
root = os.path.realpath("src") + os.sep
files = {os.path.realpath(entry["file"]) for entry in json.load(open(sys.argv[1]))}
print("\n".join(sorted(f for f in files if f.startswith(root))))
PY
count=$(wc -l <"$build/lint-files.txt")
log="$build/lint.log"
status=0
xargs -a "$build/lint-files.txt" -P "$jobs" -n 4 clang-tidy --quiet -p "$build" >"$log" 2>&1 || status=$?
# clang-tidy counts the warnings it suppressed in headers outside src/ on
# standard error; the findings are the lines that name a file.
grep -E '^/.*: (warning|error):' "$log" | sort -u || true
if [ "$status" -ne 0 ]; then
  echo "lint: findings above (whole output: $log)" >&2
  exit 1
fi
echo "lint: $count sources of src/, no finding"
