# A --plain game of two under Wine in an 80 x 24 tmux window, next to the
# Linux build given the same keys: the same lines, only appended, in the
# console's own line editing, with a foul, an undo, a mark and "score"; no box
# drawing, and the winner's and the team's lines left on the screen.
set -u
source "$(dirname "$0")/../e2e/support/tmux_session.bash"
source "$(dirname "$0")/support/side_by_side.bash"
WINE_PROGRAM=${1:?usage: wine_plain_tmux.sh tenvale-wine linux-tenvale}
LINUX_PROGRAM=${2:?usage: wine_plain_tmux.sh tenvale-wine linux-tenvale}
[[ -x $LINUX_PROGRAM ]] || { echo "SKIP: no Linux build to compare with"; exit 77; }
tmux_setup "$LINUX_PROGRAM"
TMUX_WINDOW_COLUMNS=80
TMUX_WINDOW_ROWS=24

for side in wine linux; do
  program=$WINE_PROGRAM
  [[ $side == linux ]] && program=$LINUX_PROGRAM
  printf '#!/bin/sh\nexec %q --plain\n' "$program" >"$TMUX_WORK/$side"
  chmod +x "$TMUX_WORK/$side"
  TENVALE="$TMUX_WORK/$side" start_game "plain-$side"
done

# Types a line into both, once each shows `shown`.
both() {
  local shown=$1 line=$2 side
  for side in linux wine; do
    TMUX_WAIT_SECONDS=$WINE_WAIT_SECONDS wait_for_text "plain-$side" "$shown"
    type_line "plain-$side" "$line"
  done
}

both "How many are playing, 1 to 6?" 2
both "Name of player 1, 3 to 16 characters:" Ann
both "Name of player 2, 3 to 16 characters:" Bob
both "Ann, frame 1, ball 1:" 7
both "Ann, frame 1, ball 2, 3 pins standing:" /
both "Bob, frame 1, ball 1:" f
both "Bob, frame 1, ball 2, 10 pins standing:" 4
both "Ann, frame 2, ball 1:" undo
both "Took back Bob's frame 1, ball 2: 4 pins." 5
both "Ann, frame 2, ball 1:" score
both "Bob: 5 through frame 1, bowling frame 2." x
for ((frame = 2; frame <= 9; ++frame)); do
  both "Bob, frame $frame, ball 1:" 3
  both "Bob, frame $frame, ball 2, 7 pins standing:" 4
  both "Ann, frame $((frame + 1)), ball 1:" x
done
both "Ann, frame 10, ball 2, 10 pins standing:" x
both "Ann, frame 10, ball 3, 10 pins standing:" x
both "Bob, frame 10, ball 1:" 3
both "Bob, frame 10, ball 2, 7 pins standing:" 4
both "Play again? yes for new bowlers, same for these, undo, or no:" n
for side in linux wine; do
  status=$(TMUX_WAIT_SECONDS=$WINE_WAIT_SECONDS wait_for_exit "plain-$side")
  [[ $status == 0 ]] || { show_screen "plain-$side"; fail "$side: exit status $status"; }
done

linux=$(shown_text plain-linux | grep -v '^\[exit')
wine=$(shown_text plain-wine | grep -v '^\[exit')
if [[ $linux != "$wine" ]]; then
  diff <(echo "$linux") <(echo "$wine") >&2
  fail "the Wine window shows other lines than the Linux one"
fi
grep -q -x -F "Ann wins with 290 points." <<<"$wine" || { echo "$wine" >&2; fail "no winner's line"; }
grep -q -x -F "The team scored 358 points." <<<"$wine" || { echo "$wine" >&2; fail "no team's line"; }
if LC_ALL=C.UTF-8 grep -q -P '[\x{2500}-\x{257F}]' <<<"$wine"; then fail "a box-drawing character"; fi
echo "PASS"
