# A mistyped ball taken back with undo in an 84 x 46 tmux window: the board
# drawn again is the one shown before the mistake, and the results are those
# of the game typed without it. (A session named "right" would be taken for
# the pane on the right.)
set -u
source "$(dirname "$0")/support/tmux_session.bash"
source "$(dirname "$0")/support/undo_game.bash"
program=$(realpath "${1:?usage: tmux_undo.sh /path/to/tenvale}")
tmux_setup "$program"

# What session $1 shows into the file $2: the cursor, the text and the colour
# of every character (a blank has none to see).
keep_screen() { { cursor_of "$1"; shown_text "$1"; shown_colours "$1"; } >"$2"; }
expect_screen() {
  local now=$TMUX_WORK/now
  keep_screen "$1" "$now"
  cmp -s "$now" "$2" || { diff "$2" "$now" >&2; fail "$1 $3"; }
}
type_ahead() { tmx send-keys -t "$1" -l -- "$(cat)" && tmx send-keys -t "$1" Enter; }

for session in meant mended; do
  start_game "$session"
  wait_for_text "$session" "Please enter the number of players (1-6):"
  { printf '%s\n' 2 Ann Bob; balls_from 0 $((MISTAKE_AT - 1)); } | type_ahead "$session"
  answer "$session" "${BALLS[MISTAKE_AT - 1]}"
done
keep_screen meant "$TMUX_WORK/before_mistake"
expect_screen mended "$TMUX_WORK/before_mistake" "differs from the meant game before the mistake"

answer mended "$MISTAKE"
[[ $(screen_row mended 5) == "|                  | 9|- | 5|/ | X|- | 3|/ |"* ]] ||
  { show_screen mended; fail "the mistaken spare is not on the board"; }
[[ $(screen_row mended 9) == " Current player's turn: Ann" ]] || fail "the turn did not pass to Ann"
answer mended undo
expect_screen mended "$TMUX_WORK/before_mistake" "does not show the board from before the mistake"

# Both to the last ball; the mended game mistypes it and takes it back at the
# play-again question.
for session in meant mended; do
  balls_from $MISTAKE_AT $((LAST - 1)) | type_ahead "$session"
  answer "$session" "${BALLS[LAST - 1]}"
done
keep_screen meant "$TMUX_WORK/last_ball"
expect_screen mended "$TMUX_WORK/last_ball" "differs from the meant game at the last ball"
answer meant "${BALLS[LAST]}"
wait_for_text meant "Would you like to play again?"
keep_screen meant "$TMUX_WORK/results"

answer mended 0
wait_for_text mended "Would you like to play again?"
screen_text mended | grep -q -F "The team scored a total of 299 points." ||
  { show_screen mended; fail "the mistaken last ball is not in the results"; }
answer mended undo
expect_screen mended "$TMUX_WORK/last_ball" "does not ask for the last ball again"
answer mended "${BALLS[LAST]}"
wait_for_text mended "Would you like to play again?"
expect_screen mended "$TMUX_WORK/results" "does not show the meant game's results"

for session in meant mended; do
  type_line "$session" n
  status=$(wait_for_exit "$session")
  [[ $status == 0 ]] || fail "$session: exit status $status"
done
echo "PASS"
