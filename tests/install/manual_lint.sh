#!/usr/bin/env bash
# The manual page passes mandoc's checks with no warning and no error.
set -uo pipefail
manual=${1:?usage: manual_lint.sh tenvale.6}
command -v mandoc >/dev/null || { echo "SKIP: mandoc is missing (Debian package mandoc)"; exit 77; }
# -W warning: messages of level warning and above; only the manual's own.
report=$(mandoc -T lint -W warning "$manual" 2>&1)
status=$?
if [ "$status" -ne 0 ] || [ -n "$report" ]; then
  echo "FAIL: mandoc -T lint (status $status):"
  echo "$report"
  exit 1
fi
# Every section a reader looks for is there.
text=$(mandoc -T ascii "$manual" | col -b)
for section in NAME SYNOPSIS DESCRIPTION ENVIRONMENT "EXIT STATUS"; do
  grep -q -x "$section" <<<"$text" || { echo "FAIL: no section $section"; exit 1; }
done
for word in undo NO_COLOR TERM LC_CTYPE 130 "3n + 28" "80 by 24"; do
  grep -q -F -- "$word" <<<"$text" || { echo "FAIL: the manual does not mention $word"; exit 1; }
done
echo "lint clean"
