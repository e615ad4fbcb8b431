# Standard output that cannot take the screens. Closed, it is /dev/null, and
# the game plays on to its end with status 0. A write that fails for good (a
# pipe whose reader left, a full disk) ends the run at once: one line on
# standard error in coreutils' words, status 1, no crash, no spinning.
set -u
TENVALE=$1
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Two perfect games of six players and a third that is declined: far more
# output than a pipe holds.
{
  for game in 1 2; do
    printf '%s\n' 6 Ann Bob Cat Dan Eve Fay
    for ((ball = 0; ball < 6 * 12; ++ball)); do echo 10; done
    echo y
  done
  printf '%s\n' 1 Ann
  for ((ball = 0; ball < 20; ++ball)); do echo 0; done
  echo n
} >"$WORK/script"

timeout 10 "$TENVALE" <"$WORK/script" >&-
status=$?
[[ $status == 0 ]] || fail "with standard output closed the exit status is $status"

# $1: what happened; $2: the status; $3: the message expected on standard error.
expect_lost() {
  [[ $2 == 1 ]] || fail "$1: the exit status is $2, not 1"
  local expected="tenvale: standard output: $3"
  [[ $(cat "$WORK/errors") == "$expected" ]] ||
    fail "$1: standard error holds '$(cat "$WORK/errors")', not '$expected'"
}

# Each case also ends well before the timeout: it does not play on blind.
timeout 5 "$TENVALE" <"$WORK/script" >/dev/full 2>"$WORK/errors"
expect_lost "to a full disk" $? "No space left on device"

# The reader takes nothing and leaves after a moment.
timeout 5 "$TENVALE" <"$WORK/script" 2>"$WORK/errors" > >(sleep 0.3)
expect_lost "to a full pipe whose reader left" $? "Broken pipe"

# A reader that takes a little and leaves, as `| head -c 100` does.
timeout 5 "$TENVALE" <"$WORK/script" 2>"$WORK/errors" | head -c 100 >/dev/null
expect_lost "to head -c 100" "${PIPESTATUS[0]}" "Broken pipe"

# The same with SIGPIPE at its default, as most shells leave it: the signal
# does not end the run unheard.
timeout 5 env --default-signal=PIPE "$TENVALE" <"$WORK/script" 2>"$WORK/errors" |
  head -c 1000 >/dev/null
expect_lost "to head -c 1000, SIGPIPE at its default" "${PIPESTATUS[0]}" "Broken pipe"

# Input from a pipe that stays open: the reader leaving ends the run while
# the game waits for the next answer, not at the end of the input. Windows'
# keyboard does not watch the output while it waits; there the run ends at
# the next write.
[[ $TENVALE == *-wine ]] && { echo "PASS"; exit 0; }
mkfifo "$WORK/answers"
{
  printf '1\n'
  exec sleep 60
} >"$WORK/answers" &
writer=$!
timeout 20 "$TENVALE" <"$WORK/answers" 2>"$WORK/errors" | head -c 100 >/dev/null
status=${PIPESTATUS[0]}
kill "$writer" 2>/dev/null
wait "$writer" 2>/dev/null
expect_lost "to head -c 100 while an answer is awaited" "$status" "Broken pipe"
echo "PASS"
