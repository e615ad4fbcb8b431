# The keyboard read by the program itself, in a real terminal: a partial
# answer survives a resize, a continue and a storm of resizes, and what is
# taken is what was shown; arrows, Home, Delete and function keys never show
# and never count; a long answer scrolls within its row and leaves the board
# and columns 80 to 83 alone; the terminal's settings come back as found; with
# standard input closed the program ends at once.
set -u
source "$(dirname "$0")/support/tmux_session.bash"
tmux_setup "$@"

QUESTION=" How many pins were hit on this bowl? "
# Two players: the question is on row 11, the answer from column 38.
ROW=11

# The settings a fresh pane's terminal has, to hold each pane against.
pane_settings() { stty -g <"$(pane_format "$1" '#{pane_tty}')"; }
tmx new-session -d -s reference -x "$TMUX_WINDOW_COLUMNS" -y "$TMUX_WINDOW_ROWS" "exec sleep 600"
reference_settings=$(pane_settings reference)

expect_answer_shown() {
  local session=$1 shown=$2 when=$3
  wait_for_calm "$session"
  [[ $(screen_row "$session" $ROW | sed 's/ *$//') == "$(sed 's/ *$//' <<<"$QUESTION$shown")" ]] ||
    { show_screen "$session"; fail "$when: the answer shown is not '$shown'"; }
  [[ $(cursor_of "$session") == "$((${#QUESTION} + ${#shown})),$ROW" ]] ||
    fail "$when: the cursor is at $(cursor_of "$session")"
}

start_game keys
wait_for_text keys "Please enter the number of players (1-6):"
tmx send-keys -t keys -l -- $'2\nAnn\nBob'
tmx send-keys -t keys Enter
wait_for_text keys "Current player's turn: Ann"
[[ $(pane_settings keys) != "$reference_settings" ]] || fail "the keyboard was not set for keys"

# Ann types 1 and stops; the window changes, the program is continued, and a
# thousand resizes come at once: every repaint shows the 1.
tmx send-keys -t keys -l 1
expect_answer_shown keys 1 "typed"
tmx resize-window -t keys -x 70 -y 40
expect_answer_shown keys 1 "smaller"
tmx resize-window -t keys -x "$TMUX_WINDOW_COLUMNS" -y "$TMUX_WINDOW_ROWS"
expect_answer_shown keys 1 "back to its size"
pid=$(game_pid keys)
kill -CONT "$pid"
expect_answer_shown keys 1 "continued"
for ((i = 0; i < 1000; ++i)); do kill -WINCH "$pid"; done
expect_answer_shown keys 1 "after a storm of resizes"
# The 0 typed after it makes the 10 shown: a strike.
tmx send-keys -t keys -l 0
expect_answer_shown keys 10 "the rest typed"
tmx send-keys -t keys Enter
wait_for_text keys "Current player's turn: Bob"
[[ $(screen_row keys 2) == "|                  | X|- |  |"* ]] || { show_screen keys; fail "the strike shown was not taken"; }

# Bob: keys that are not characters show nothing and count for nothing; the
# arrows, Home and Delete edit the answer.
tmx send-keys -t keys Up Down PPage NPage IC F1 F5 F12
expect_answer_shown keys "" "after keys that are not characters"
tmx send-keys -t keys -l 38
tmx send-keys -t keys Left Left DC Home
tmx send-keys -t keys -l 1
tmx send-keys -t keys End
expect_answer_shown keys 18 "edited with the arrows"
tmx send-keys -t keys BSpace BSpace
tmx send-keys -t keys -l 4
expect_answer_shown keys 4 "after Backspace"
tmx send-keys -t keys Enter
# Taken: the question comes again for the second ball.
expect_answer_shown keys "" "Bob's first ball"
screen_text keys | grep -qF '^[' && { show_screen keys; fail "a key showed as ^["; }

# A long answer: it scrolls within its row, the board and everything under it
# and right of column 79 stay as they were, and the whole word is refused.
board=$(shown_text keys | head -n $ROW)
history=$(pane_format keys '#{history_size}')
tmx send-keys -t keys -l "$(printf '9%.0s' {1..150})"
wait_for_calm keys
[[ $(screen_row keys $ROW) == "$QUESTION$(printf '9%.0s' {1..41})" ]] ||
  { show_screen keys; fail "the long answer does not scroll within its row"; }
[[ $(cursor_of keys) == "79,$ROW" ]] || fail "the cursor of the long answer is at $(cursor_of keys)"
[[ $(shown_text keys | head -n $ROW) == "$board" ]] || { show_screen keys; fail "the long answer moved the board"; }
mapfile -t text < <(screen_text keys)
for ((row = 0; row < TMUX_WINDOW_ROWS; ++row)); do
  ((row > ROW)) && [[ -n ${text[row]// /} ]] && { show_screen keys; fail "row $row is not blank"; }
  [[ -z ${text[row]:81} ]] || { show_screen keys; fail "columns 81 to 83 of row $row are not blank"; }
done
[[ $(pane_format keys '#{history_size}') == "$history" ]] || fail "the screen scrolled"
tmx send-keys -t keys Enter
expect_answer_shown keys "" "the long answer refused"
answer keys 5
[[ $(screen_row keys 5) == "|                  | 4|5 |  |"* ]] || { show_screen keys; fail "Bob's 5 was not taken"; }

# Ctrl-C ends it: the terminal's settings are back as they were found.
tmx send-keys -t keys C-c
[[ $(wait_for_exit keys) == 130 ]] || fail "Ctrl-C did not end the game"
[[ $(pane_settings keys) == "$reference_settings" ]] || fail "the terminal's settings did not come back"

# A whole game to its end, pasted at once: the normal end leaves the settings
# as found too.
start_game whole
wait_for_text whole "Please enter the number of players (1-6):"
pasted=$'1\nAnn\n'
for ((i = 0; i < 20; ++i)); do pasted+=$'0\n'; done
tmx send-keys -t whole -l -- "${pasted}n"
tmx send-keys -t whole Enter
[[ $(wait_for_exit whole) == 0 ]] || { show_screen whole; fail "the pasted game did not end normally"; }
[[ $(pane_settings whole) == "$reference_settings" ]] || fail "after the normal end the settings are not back"

# Standard input closed, the screen on the terminal: the input has ended at
# once, status 0.
tmx new-session -d -s closed -x "$TMUX_WINDOW_COLUMNS" -y "$TMUX_WINDOW_ROWS" \
  "sh -c '\"\$0\" <&-; echo \"[exit \$?]\"; exec sleep 600' '$TENVALE'"
[[ $(wait_for_exit closed) == 0 ]] || { show_screen closed; fail "with standard input closed the status is not 0"; }
[[ $(pane_settings closed) == "$reference_settings" ]] || fail "standard input closed: the settings changed"
echo "PASS"
