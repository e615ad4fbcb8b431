# Shared by the hostile-input scripts: run the program on generated input
# through a pipe, and check what it took and how much memory it used.
# Sourced, not run: the caller sets `program`.

kCountQuestion=' Please enter the number of players (1-6): '
kNameQuestion=' Please enter a name for player '
kLengthMessage=' Name must be between 3 and 16 characters long.'
kDuplicateMessage=' The name provided already exists.'
kBallQuestion=' How many pins were hit on this bowl? '
kAgainQuestion=' Would you like to play again? '
kPeakLimitKib=$((16 * 1024))
kCaseTimeLimit=110
# Under Wine the figure is Wine's process, the whole image of the .exe with its
# debugging sections included (16 MiB with them, 8 without): there the bound is
# on what the input adds to a run that reads nothing.
if [[ $program == *-wine && -x /usr/bin/time ]]; then
  kPeakLimitKib=$((kPeakLimitKib + $(/usr/bin/time -f %M "$program" </dev/null 2>&1 >/dev/null | tail -n 1)))
fi

failures=0
workdir=$(mktemp -d)
trap 'rm -rf "$workdir"' EXIT

require_tools() {
  local tool
  for tool in "$@"; do
    if ! command -v "$tool" >/dev/null; then
      echo "SKIP: $tool is missing"
      exit 77
    fi
  done
  if [ ! -x /usr/bin/time ]; then
    echo "SKIP: /usr/bin/time is missing (Debian package time)"
    exit 77
  fi
}

# The sanitizers' shadow memory makes a peak figure meaningless there.
instrumented() { grep -q -a __asan_init "$program"; }

fail() {
  echo "FAIL: $case_name: $*"
  failures=$((failures + 1))
}

# run_case NAME GENERATOR [ARGS...]: pipes the generator's bytes into the program.
run_case() {
  case_name=$1
  shift
  local started=${EPOCHREALTIME/./}
  "$@" | timeout "$kCaseTimeLimit" /usr/bin/time -v -o "$workdir/usage" "$program" \
    >"$workdir/out" 2>"$workdir/err"
  local statuses=("${PIPESTATUS[@]}")
  # Wine fails about one process start in 10,000 before the program runs
  # ("failed to map the shared user data"): it ends with an error and writes
  # nothing. Such a run is run once more, as the end-of-input
  # sweep does; the program itself always writes its first question.
  if [[ $program == *-wine && ${statuses[1]} -ne 0 && ! -s $workdir/out && ! -s $workdir/err ]]; then
    "$@" | timeout "$kCaseTimeLimit" /usr/bin/time -v -o "$workdir/usage" "$program" \
      >"$workdir/out" 2>"$workdir/err"
    statuses=("${PIPESTATUS[@]}")
  fi
  local elapsed=$(((${EPOCHREALTIME/./} - started) / 100000))
  peak_kib=$(sed -n 's/^\tMaximum resident set size (kbytes): //p' "$workdir/usage")
  printf '%-40s %6s KiB peak %4d.%d s\n' "$case_name" "${peak_kib:-?}" $((elapsed / 10)) $((elapsed % 10))
  if [ "${statuses[1]}" -ne 0 ]; then
    fail "exit status ${statuses[1]} (124: still running after ${kCaseTimeLimit}s)"
    head -c 2000 "$workdir/err"
  fi
  [ -s "$workdir/err" ] && { fail "wrote to standard error"; head -c 2000 "$workdir/err"; }
  if ! instrumented && [ -n "$peak_kib" ] && [ "$peak_kib" -ge "$kPeakLimitKib" ]; then
    fail "peak memory $peak_kib KiB, the bound is $kPeakLimitKib KiB"
  fi
}

occurrences() { grep -o -a -F -- "$1" "$workdir/out" | wc -l; }

# expect_count TEXT N: the text was written exactly N times.
expect_count() {
  local got
  got=$(occurrences "$1")
  [ "$got" -eq "$2" ] || fail "\"$1\" written $got times, expected $2"
}

# expect_questions COUNT NAME BALL AGAIN: how many of each question were put.
expect_questions() {
  expect_count "$kCountQuestion" "$1"
  expect_count "$kNameQuestion" "$2"
  expect_count "$kBallQuestion" "$3"
  expect_count "$kAgainQuestion" "$4"
}

# expect_total N: once the results screen is drawn, the last game's team total.
expect_total() {
  local line
  line=$(grep -a -o 'The team scored a total of [0-9]* points\.' "$workdir/out" | tail -n 1)
  if grep -q -a -F 'The team scored' "$workdir/out"; then
    [ "$line" = "The team scored a total of $1 points." ] || fail "last total \"$line\", expected $1"
  fi
}

# Generators.
repeat_byte() { head -c "$2" /dev/zero | tr '\0' "$1"; }
lines_of() { local n=$1 i; shift; for ((i = 0; i < n; ++i)); do printf '%s\n' "$@"; done; }
# One player's full game of twenty balls of three pins: a total of 60.
threes() { lines_of 20 3; }

finish() {
  if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
  fi
  echo "all cases passed"
}
