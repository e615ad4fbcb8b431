#!/usr/bin/env bash
# The platform's folders include downwards only: text/ (Unicode, knowing no
# console), then the top (the device contract and what both systems share),
# model/, terminal/, and posix/ and windows/, which never include each other.
# An include against that order is printed and fails the test; so the folders
# hold no circle.
#   platform_folders.sh SOURCE_DIR
set -u
cd "${1:?usage: platform_folders.sh SOURCE_DIR}/src" || exit 2

rank() {
  case $1 in
    text) echo 0 ;;
    top) echo 1 ;;
    model) echo 2 ;;
    terminal) echo 3 ;;
    posix | windows) echo 4 ;;
    *) echo 9 ;;
  esac
}

folder() {
  local path=${1#platform/}
  [[ $path == */* ]] && echo "${path%%/*}" || echo top
}

failures=0
while IFS=: read -r file line include; do
  target=${include#*\"}
  target=${target%\"}
  [[ $target == platform/* ]] || continue
  from=$(folder "$file") to=$(folder "$target")
  [[ $from == "$to" ]] && continue
  if (($(rank "$to") >= $(rank "$from"))); then
    echo "$file:$line: $from includes $to: $target"
    failures=$((failures + 1))
  fi
done < <(grep -rn --include='*.h' --include='*.cpp' '^#include "platform/' platform)
((failures == 0)) && echo "PASS: every include in src/platform goes down"
((failures == 0))
