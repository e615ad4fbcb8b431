#!/usr/bin/env bash
# End of input at every point: every byte prefix of a full six-player game with
# a replay, piped into the program, must end the run with status 0 within a
# second (the limit below) and print nothing on standard error.
set -uo pipefail

program=${1:?usage: end_of_input_sweep.sh /path/to/tenvale}
script="$(dirname "$0")/../../fuzz/corpus/six_players_replay.txt"
# Wine starts a process in about a tenth of a second, more on a busy machine:
# its runs get a longer limit (TENVALE_RUN_SECONDS), a hang is caught either way.
limit=${TENVALE_RUN_SECONDS:-1}
for tool in timeout head cat; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is missing"; exit 77; }
done

workdir=$(mktemp -d)
trap 'rm -rf "$workdir"' EXIT
size=$(wc -c <"$script")
failures=0
retried=0
start=${EPOCHREALTIME/./}
run_prefix() {
  head -c "$1" "$script" | timeout "$limit" "$program" 2>"$workdir/stderr" | cat >/dev/null
  status=${PIPESTATUS[1]}
}
for ((length = 0; length <= size; ++length)); do
  run_prefix "$length"
  # The input is the same each time, so a real fault comes again; a machine
  # too busy to start Wine's process in time does not, nor does a Wine client
  # that lost its server while it was going away, nor a Wine process that ends
  # in error without a word: about one start in 10,000 Wine fails before the
  # program runs ("failed to map the shared user data", which WINEDEBUG=-all
  # keeps quiet); the program says why whenever it fails, and a crash under
  # Wine is told on standard error too.
  if [ "$status" -eq 124 ] || grep -q '^wine client error' "$workdir/stderr" ||
    [[ $program == *-wine && $status -ne 0 && ! -s $workdir/stderr ]]; then
    retried=$((retried + 1))
    run_prefix "$length"
  fi
  if [ "$status" -ne 0 ] || [ -s "$workdir/stderr" ]; then
    echo "FAIL: the first $length bytes: exit status $status (124: still running after ${limit}s)"
    head -c 2000 "$workdir/stderr"
    failures=$((failures + 1))
  fi
done
end=${EPOCHREALTIME/./}
printf 'swept %d prefixes in %.1f s, %d run again, %d failed\n' "$((size + 1))" \
  "$(((end - start) / 100000))e-1" "$retried" "$failures"
[ "$failures" -eq 0 ]
