# Whole games in an 84 x 46 tmux window: the title, the exact rows and colours
# of the scoreboard and the results, the question on its row, refused answers
# leaving no trace, answers typed ahead, and the terminal after the last answer.
set -u
source "$(dirname "$0")/support/tmux_session.bash"
tmux_setup "$@"
DATA=$(dirname "$0")/../data

start_game board
wait_for_text board "Please enter the number of players (1-6):"
[[ $(pane_format board '#{pane_title}') == "Tenvale Bowling!" ]] || fail "title is $(pane_format board '#{pane_title}')"

# Everything up to Bob's ball in frame 5 typed ahead in one go.
type_ahead_to_bobs_fifth_frame board
expect_golden_screen board "$DATA/scoreboard_three_players_frame_5.txt"

# Refused answers, each at the question that waits: the screen stays as it was.
for refused in 11 abc -1 4.0 99999999999; do
  answer board "$refused"
  expect_golden_screen board "$DATA/scoreboard_three_players_frame_5.txt"
done

# Answers one at a time: Bob's 7 shows nowhere until his 0 completes the frame.
answer board 7
expect_golden_screen board "$DATA/scoreboard_three_players_frame_5.txt"
answer board 0
[[ $(screen_row board 5) == "|                  | 5|4 | 6|3 | -|7 | X|- | 7|- |  |"* ]] ||
  { show_screen board; fail "Bob's frame is not on the board"; }
[[ $(screen_row board 14) == " How many pins were hit on this bowl?" ]] || fail "no question on row 14"
[[ $(cursor_of board) == 38,14 ]] || fail "cursor at $(cursor_of board)"
[[ $(shown_colours board | sed -n 9p) == ".....................y.y...y.y...y.y...y.y" ]] ||
  { show_screen board; fail "Cat's marks are not yellow"; }
[[ $(shown_colours board | sed -n 6p) == "" ]] || fail "Bob's marks are still yellow"

# The tie of two, typed ahead to the results; then no to another game.
TIE_ANN=(5/ 5/ 5/ 5/ 5/ 5/ 5/ 5/ 5/ 5/5)
TIE_BOB=(9- 9- 9- 9- 9- 9- 9- 9- 9- 9-)
TIE_CAT=(X X X X X -- -- -- -- XXX)
start_game tie
wait_for_text tie "Please enter the number of players (1-6):"
{
  printf '%s\n' 3 Ann Bob Cat
  for frame in 0 1 2 3 4 5 6 7 8 9; do
    frame_balls "${TIE_ANN[frame]}"
    frame_balls "${TIE_BOB[frame]}"
    frame_balls "${TIE_CAT[frame]}"
  done
} >"$TMUX_WORK/tie"
tmx send-keys -t tie -l -- "$(cat "$TMUX_WORK/tie")"
tmx send-keys -t tie Enter
wait_for_text tie "Would you like to play again?"
wait_for_cursor tie 31,34
wait_for_calm tie
expect_golden_screen tie "$DATA/results_tie_of_two.txt"

type_line tie n
status=$(wait_for_exit tie)
[[ $status == 0 ]] || fail "exit status $status"
# The results, the question and its answer stay; the shell's line starts on
# the next row, in the default colours, with the cursor visible.
[[ $(screen_row tie 31) == " The game resulted in a tie between Ann and Cat with 150 points!" ]] ||
  { show_screen tie; fail "the results did not stay"; }
[[ $(screen_row tie 34) == " Would you like to play again? n" ]] || { show_screen tie; fail "the answer did not stay"; }
row_is_plain tie 35 "[exit 0]" || { show_screen tie; fail "the shell's line is not plain on row 35"; }
[[ $(pane_format tie '#{cursor_flag}') == 1 ]] || fail "the cursor is hidden"
echo "PASS"
