#!/usr/bin/env bash
# Runs a Windows test program under Wine with a console of 100 x 50, or of
# COLUMNS x ROWS. Wine makes the console on the terminal it starts on: here a
# pseudo-terminal of script(1), whose drawing is kept and shown, escape
# sequences stripped, when the program fails. TENVALE_WINE and the Wine
# environment come from ctest.
set -u
program=${1:?usage: on_console.sh program.exe [COLUMNS ROWS [ARGUMENT...]]}
columns=${2:-100}
rows=${3:-50}
arguments=
if (($# > 3)); then arguments=$(printf " %q" "${@:4}"); fi
command -v script >/dev/null || { echo "SKIP: script is missing (bsdutils)"; exit 77; }
log=$(mktemp)
trap 'rm -f "$log"' EXIT
script -q -e -c "stty cols $columns rows $rows && exec '$TENVALE_WINE' '$program'$arguments" "$log" </dev/null >/dev/null
status=$?
if [ "$status" -ne 0 ]; then
  sed 's/\x1b\[?25[lh]//g; s/\x1b\[K\x1b\[1C/ /g; s/\x1b\[[0-9;?]*[A-Za-z]//g' "$log" | tr -d '\r'
  echo "FAIL: $program ended with status $status"
fi
exit "$status"
