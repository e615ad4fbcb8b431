# Standard output that cannot take the screens: closed, or a pipe whose reader
# stops reading and goes away. The game still takes every answer and ends with
# status 0, without a crash and without spinning.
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

# The reader takes nothing and leaves after a moment; the writes that follow
# fail, and the game plays on to its end.
timeout 10 "$TENVALE" <"$WORK/script" > >(sleep 0.3) 
status=$?
[[ $status == 0 ]] || fail "with a full pipe whose reader left the exit status is $status"

# The same with a reader that reads a little and then stops for good.
timeout 10 "$TENVALE" <"$WORK/script" | { head -c 1000 >/dev/null; sleep 0.3; }
status=${PIPESTATUS[0]}
[[ $status == 0 ]] || fail "with a reader that stopped early the exit status is $status"
echo "PASS"
