# The window's title: "Tenvale Bowling!" while the game runs, and the title the
# pane had before it given back at the end, by every way out (the last answer,
# the end of the input, Ctrl-C, kill, a stop and fg). A terminal that keeps no
# stack of titles is sent no title stack sequence at all.
set -u
source "$(dirname "$0")/support/tmux_session.bash"
tmux_setup "$@"

kBefore="the shell's own title"
kPushTitle=$'\e[22;0t'
kPopTitle=$'\e[23;0t'

# Starts the game in a session whose shell first sets the pane's title, with
# the environment given as `env` arguments, and reports the exit status.
start_titled_game() {
  local session=$1
  shift
  cat >"$TMUX_WORK/titled" <<'LAUNCHER'
printf '\033]2;%s\033\\' "$1"
shift
trap : INT
env "$@"
echo "[exit $?]"
exec sleep 600
LAUNCHER
  tmx new-session -d -s "$session" -x "$TMUX_WINDOW_COLUMNS" -y "$TMUX_WINDOW_ROWS" \
    "sh '$TMUX_WORK/titled' \"$kBefore\" $* '$TENVALE'"
}

title_of() { pane_format "$1" '#{pane_title}'; }

expect_title() {
  local session=$1 want=$2 when=$3 deadline=$((SECONDS + TMUX_WAIT_SECONDS))
  until [[ $(title_of "$session") == "$want" ]]; do
    ((SECONDS < deadline)) || fail "$when: the title is \"$(title_of "$session")\", not \"$want\""
    sleep 0.02
  done
}

# Each way out of a game in progress, by the keys or the signal that takes it.
end_by() {
  local session=$1 how=$2
  case $how in
    answer) answer "$session" 1 && answer "$session" Ann && answer_all_balls "$session" && type_line "$session" no ;;
    end-of-input) tmx send-keys -t "$session" C-d ;;
    ctrl-c) tmx send-keys -t "$session" C-c ;;
    kill) kill -TERM "$(game_pid "$session")" ;;
  esac
}
answer_all_balls() {
  local ball
  for ((ball = 0; ball < 20; ++ball)); do type_line "$1" 4; done
}

for how in answer end-of-input ctrl-c kill; do
  start_titled_game "$how"
  wait_for_text "$how" "Please enter the number of players (1-6):"
  expect_title "$how" "Tenvale Bowling!" "$how, during the game"
  end_by "$how" "$how"
  status=$(wait_for_exit "$how")
  case $how in ctrl-c) want=130 ;; kill) want=143 ;; *) want=0 ;; esac
  [[ $status == "$want" ]] || { show_screen "$how"; fail "$how: exit status $status, expected $want"; }
  expect_title "$how" "$kBefore" "$how, after the game"
done

# A stop gives the shell its title back; fg takes the game's again.
start_shell job
wait_for_text job '$'
type_line job "printf '\\033]2;%s\\033\\\\' \"$kBefore\"; $TENVALE"
wait_for_text job "Please enter the number of players (1-6):"
expect_title job "Tenvale Bowling!" "before the stop"
tmx send-keys -t job C-z
wait_for_text job "Stopped"
expect_title job "$kBefore" "while stopped"
type_line job fg
expect_title job "Tenvale Bowling!" "after fg"
wait_for_calm job
tmx send-keys -t job C-d
# Keys typed before the game has gone may be read by it, waiting at its end
# for the terminal's replies: the shell is asked only once the game is gone.
deadline=$((SECONDS + TMUX_WAIT_SECONDS))
while [[ -n $(game_pid job) ]]; do
  ((SECONDS < deadline)) || { show_screen job; fail "the game did not end at Ctrl-D after fg"; }
  sleep 0.02
done
type_line job 'echo "[exit $?]"'
status=$(wait_for_exit job)
[[ $status == 0 ]] || { show_screen job; fail "after a stop and fg: exit status $status"; }
expect_title job "$kBefore" "after a stop, fg and the end of the game"

# A terminal that keeps no stack (GNU screen) gets no push and no pop: the
# game's bytes, seen through pipe-pane from before it starts, hold neither.
printf '%s\n' 'read go' 'env -u TMUX TERM=screen "$@"' 'echo "[exit $?]"' 'exec sleep 600' >"$TMUX_WORK/watched"
tmx new-session -d -s screen -x "$TMUX_WINDOW_COLUMNS" -y "$TMUX_WINDOW_ROWS" \
  "sh '$TMUX_WORK/watched' '$TENVALE'"
pipe_output screen "$TMUX_WORK/screen-bytes"
tmx send-keys -t screen Enter
wait_for_text screen "Please enter the number of players (1-6):"
tmx send-keys -t screen C-d
status=$(wait_for_exit screen)
[[ $status == 0 ]] || fail "TERM=screen: exit status $status"
wait_for_pipe screen "$TMUX_WORK/screen-bytes"
grep -q -F "Tenvale Bowling!" "$TMUX_WORK/screen-bytes" || fail "pipe-pane saw no title at all"
grep -q -F -- "$kPushTitle" "$TMUX_WORK/screen-bytes" && fail "TERM=screen was sent a title push"
grep -q -F -- "$kPopTitle" "$TMUX_WORK/screen-bytes" && fail "TERM=screen was sent a title pop"
echo "PASS"
