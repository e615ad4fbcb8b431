#!/usr/bin/env bash
# Every test's name says its case in words: no parameter shown as an object's
# bytes, no case known only by its index (a parameterised suite gets a name
# generator of test_case_name.h).
#   test_names.sh CTEST BUILD_DIR
set -euo pipefail
ctest=${1:?usage: test_names.sh CTEST BUILD_DIR}
build=${2:?usage: test_names.sh CTEST BUILD_DIR}

names=$("$ctest" --test-dir "$build" -N | sed -n 's/^ *Test *#[0-9]*: //p')
if [ -z "$names" ]; then
  echo "FAIL: ctest lists no test in $build"
  exit 1
fi
unnamed=$(grep -E 'GetParam|/[0-9]+$' <<<"$names" || true)
if [ -n "$unnamed" ]; then
  echo "FAIL: test names that do not say their case:"
  echo "$unnamed"
  exit 1
fi
echo "$(wc -l <<<"$names") test names, each saying its case"
