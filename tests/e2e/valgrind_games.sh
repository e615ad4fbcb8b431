#!/usr/bin/env bash
# Scripted games through pipes under valgrind: no memory errors, no leaks.
set -uo pipefail
program=${1:?usage: valgrind_games.sh /path/to/tenvale}
corpus="$(dirname "$0")/../../fuzz/corpus"
if ! command -v valgrind >/dev/null; then
  echo "SKIP: valgrind is missing"
  exit 77
fi
# Valgrind cannot run a program built with AddressSanitizer.
if grep -q -a __asan_init "$program"; then
  echo "SKIP: $program is built with AddressSanitizer"
  exit 77
fi

workdir=$(mktemp -d)
trap 'rm -rf "$workdir"' EXIT
failures=0
check() {
  local name=$1
  shift
  "$@" | valgrind -q --error-exitcode=1 --leak-check=full --show-leak-kinds=definite,indirect,possible \
    --errors-for-leak-kinds=definite,indirect,possible "$program" >/dev/null 2>"$workdir/report"
  local status=${PIPESTATUS[1]}
  if [ "$status" -ne 0 ] || [ -s "$workdir/report" ]; then
    echo "FAIL: $name: exit status $status"
    cat "$workdir/report"
    failures=$((failures + 1))
  else
    echo "clean: $name"
  fi
}

for game in six_players_replay registration_refusals tenth_frame_refusals several_words_a_line \
  control_bytes_in_names crlf_line_ends no_final_line_end; do
  check "$game" cat "$corpus/$game.txt"
done
# The input ends in the middle of a registration and in the middle of a game.
check "end of input while naming" head -c 40 "$corpus/six_players_replay.txt"
check "end of input mid-game" head -c 200 "$corpus/six_players_replay.txt"

[ "$failures" -eq 0 ]
