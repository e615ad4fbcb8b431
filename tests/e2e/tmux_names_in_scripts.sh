# Names in other scripts at a real terminal: each character takes its cells,
# a wide one two, so the names stand contiguous and end at column 17 like any
# other, and the results sentence names them without gaps.
set -u
source "$(dirname "$0")/support/tmux_session.bash"
tmux_setup "$@"

game=scripts
start_game "$game" -e LC_ALL=C.UTF-8
wait_for_text "$game" "Please enter the number of players (1-6):"
answer "$game" 3
answer "$game" "José"
answer "$game" "田中太郎"
answer "$game" "Renée"
wait_for_text "$game" "How many pins were hit on this bowl?"
wait_for_calm "$game"
# As capture-pane gives a wide character: once, for both its cells.
[[ $(screen_row "$game" 3) == "|             José |     |"* ]] || { show_screen "$game"; fail "José is not at columns 14 to 17"; }
[[ $(screen_row "$game" 6) == "|         田中太郎 |     |"* ]] || { show_screen "$game"; fail "田中太郎 is not at columns 10 to 17"; }
[[ $(screen_row "$game" 9) == "|            Renée |     |"* ]] || { show_screen "$game"; fail "Renée is not at columns 13 to 17"; }
[[ $(screen_row "$game" 12) == " Current player's turn: José" ]] || { show_screen "$game"; fail "the turn line is broken"; }

# José and 田中太郎 tie; Renée has no pins.
balls=()
for ((frame = 0; frame < 10; ++frame)); do balls+=(4 5 4 5 0 0); done
tmx send-keys -t "$game" -l -- "$(printf '%s\n' "${balls[@]}")"
tmx send-keys -t "$game" Enter
wait_for_text "$game" "Would you like to play again?"
wait_for_calm "$game"
[[ $(screen_row "$game" 31) == " The game resulted in a tie between José and 田中太郎 with 90 points!" ]] ||
  { show_screen "$game"; fail "the results sentence has gaps"; }
row=$(screen_row "$game" 6)
[[ $row == "|         田中太郎 | 9   | 18  | 27  | 36  | 45  | 54  | 63  | 72  | 81  | 90   |" ]] ||
  { show_screen "$game"; fail "the totals of 田中太郎 are out of line: $row"; }
type_line "$game" n
status=$(wait_for_exit "$game")
[[ $status == 0 ]] || fail "exit status $status"
echo "PASS"
