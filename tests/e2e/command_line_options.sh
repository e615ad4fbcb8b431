#!/usr/bin/env bash
# The options and the exit statuses of the built program: --help and --version
# answer on standard output with 0, a bad argument complains on standard error
# with 2, and no argument at all is the game. The Windows build (TENVALE_SYSTEM
# set to windows) names its HTML manual and takes "/?" for --help.
set -uo pipefail
# The arguments below are split into words, never expanded as file names ("/?").
set -f
program=${1:?usage: command_line_options.sh /path/to/tenvale}
workdir=$(mktemp -d)
trap 'rm -rf "$workdir"' EXIT
failures=0

fail() {
  echo "FAIL: $case_name: $*"
  failures=$((failures + 1))
}

# run NAME EXPECTED_STATUS ARGS...: runs with no input, keeps out, err, status.
run() {
  case_name=$1
  local expected=$2
  shift 2
  "$program" "$@" </dev/null >"$workdir/out" 2>"$workdir/err"
  local status=$?
  [ "$status" -eq "$expected" ] || fail "exit status $status, expected $expected"
}

expect_empty() { [ ! -s "$workdir/$1" ] || fail "standard $1put not empty: $(head -c 300 "$workdir/$1")"; }
expect_line() { grep -q -x -F -- "$2" "$workdir/$1" || fail "no line \"$2\" in $1: $(head -c 300 "$workdir/$1")"; }

helps=(--help -h "--version --help")
bads=(--bogus -x --hel --help=1 Ann "-- --help")
manual="The manual: man 6 tenvale, or in a clone of the sources man -l doc/tenvale.6"
if [ "${TENVALE_SYSTEM:-}" = windows ]; then
  helps+=("/?" "--version /?")
  bads+=("-- /?" "/h")
  manual="The manual: tenvale.html, beside tenvale.exe"
else
  bads+=("/?")
fi

for help in "${helps[@]}"; do
  # shellcheck disable=SC2086
  run "$help" 0 $help
  expect_empty err
  expect_line out "Usage: tenvale [--sheet FILE] [--lane N] [--league FILE] [--plain]"
  expect_line out "       tenvale --standings FILE [--league FILE]"
  expect_line out "$manual"
  grep -q -F "  undo " "$workdir/out" || fail "the usage does not name undo"
done

run --version 0 --version
expect_empty err
grep -q -x -E 'tenvale \(Tenvale Bowling\) [0-9]+\.[0-9]+\.[0-9]+' "$workdir/out" ||
  fail "version line: $(cat "$workdir/out")"
[ "$(wc -l <"$workdir/out")" -eq 1 ] || fail "more than the version line"

for bad in "${bads[@]}"; do
  # shellcheck disable=SC2086
  run "$bad" 2 $bad
  expect_empty out
  [ "$(wc -l <"$workdir/err")" -eq 2 ] || fail "not two lines on standard error: $(cat "$workdir/err")"
  [ "$(tail -n 1 "$workdir/err")" = "Try 'tenvale --help' for more information." ] || fail "no hint to --help"
done
run "--bogus" 2 --bogus
expect_line err "tenvale: unknown option '--bogus'"
run "a control byte in a bad option" 2 $'--\e[2J'
expect_line err "tenvale: unknown option '--\\x1B[2J'"
grep -q $'\e' "$workdir/err" && fail "the escape byte reached standard error"

# A help that cannot be written is not a success.
if [ -w /dev/full ]; then
  case_name="--help to a full device"
  "$program" --help >/dev/full 2>/dev/null
  status=$?
  [ "$status" -eq 1 ] || fail "exit status $status, expected 1"
fi

# No argument: the game, through a pipe, to its end.
case_name="no argument"
printf '1\nAnn\n' | "$program" >"$workdir/out" 2>"$workdir/err"
status=$?
[ "$status" -eq 0 ] || fail "exit status $status"
expect_empty err
grep -q -F " Please enter the number of players (1-6): " "$workdir/out" || fail "the game did not start"
grep -q -F " The winner for this game is Ann with 0 points!" "$workdir/out" || fail "the game did not end"

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "all cases passed"
