#!/usr/bin/env bash
# A format that is not one of the system's own does not compile.
# Usage: refused_formats.sh COMPILER SOURCE_DIR
set -u
compiler=$1
source_dir=$2
probe=$source_dir/tests/console/refused_format_probe.cpp
compile() {
  "$compiler" -std=c++20 -fsyntax-only -I "$source_dir/src" "$@" "$probe" 2>/dev/null
}
if ! compile; then
  echo "the probe's accepted formats do not compile"
  exit 1
fi
status=0
for refused in 1 2 3 4 5 6; do
  if compile -DREFUSED=$refused; then
    echo "refused case $refused compiled"
    status=1
  fi
done
exit $status
