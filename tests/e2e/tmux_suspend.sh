# Ctrl-Z at a question, then fg, in a shell with job control: the shell's lines
# start on rows of their own, the terminal's settings are the shell's while
# stopped, the screen comes back whole with the answer typed so far, and what
# is typed afterwards makes the answer taken.
set -u
source "$(dirname "$0")/support/tmux_session.bash"
tmux_setup "$@"

start_shell job
wait_for_text job '$'
type_line job "stty -g >$TMUX_WORK/before"
type_line job "$TENVALE"
wait_for_text job "Please enter the number of players (1-6):"
tmx send-keys -t job -l -- $'2\nAnn\nBob'
tmx send-keys -t job Enter
wait_for_text job "Current player's turn: Ann"
wait_for_cursor job 38,11
wait_for_calm job
board_text=$(shown_text job)
board_colours=$(shown_colours job)

for round in 1 2; do
  tmx send-keys -t job C-z
  wait_for_text job "Stopped"
  wait_for_calm job
  screen_colours job | grep -q '^\[1\]+ *Stopped' || { show_screen job; fail "the shell's line does not start a row of its own"; }
  [[ $(pane_format job '#{cursor_flag}') == 1 ]] || fail "the cursor is hidden while stopped"
  type_line job fg
  deadline=$((SECONDS + TMUX_WAIT_SECONDS))
  until [[ $(shown_text job) == "$board_text" ]]; do
    if ((SECONDS >= deadline)); then
      diff <(echo "$board_text") <(shown_text job) >&2
      fail "the screen did not come back whole after fg (round $round)"
    fi
    sleep 0.02
  done
  wait_for_calm job
  [[ $(shown_colours job) == "$board_colours" ]] || { show_screen job; fail "the colours did not come back"; }
  [[ $(cursor_of job) == 38,11 ]] || fail "the cursor is at $(cursor_of job) after fg"
done

# The game goes on from the same question.
type_line job 7
type_line job 2
wait_for_text job "Current player's turn: Bob"
[[ $(screen_row job 2) == "|                  | 7|2 |  |"* ]] || { show_screen job; fail "the answers after fg were lost"; }

# Bob types 1 and stops there; Ctrl-Z, the shell's settings, fg: the 1 is
# back, and the 0 typed after it makes the strike shown.
wait_for_calm job
tmx send-keys -t job -l 1
wait_for_cursor job 39,11
tmx send-keys -t job C-z
wait_for_text job "Stopped"
type_line job "stty -g >$TMUX_WORK/stopped"
type_line job fg
wait_for_cursor job 39,11
[[ $(screen_row job 11) == " How many pins were hit on this bowl? 1"* ]] || { show_screen job; fail "the 1 typed before the stop is gone"; }
cmp -s "$TMUX_WORK/before" "$TMUX_WORK/stopped" || fail "while stopped the terminal's settings are not the shell's"
tmx send-keys -t job -l 0
tmx send-keys -t job Enter
wait_for_text job "Current player's turn: Ann"
[[ $(screen_row job 5) == "|                  | X|- |"* ]] || { show_screen job; fail "the 10 shown was not taken"; }
tmx send-keys -t job C-c
wait_for_text job '$'
type_line job "stty -g >$TMUX_WORK/after"
# The shell makes the file before stty writes its one line into it.
deadline=$((SECONDS + TMUX_WAIT_SECONDS))
until [[ -s $TMUX_WORK/after && -z $(tail -c 1 "$TMUX_WORK/after") ]]; do
  ((SECONDS < deadline)) || fail "stty never wrote the settings after Ctrl-C"
  sleep 0.02
done
cmp -s "$TMUX_WORK/before" "$TMUX_WORK/after" || fail "the terminal's settings did not come back after Ctrl-C"
echo "PASS"
