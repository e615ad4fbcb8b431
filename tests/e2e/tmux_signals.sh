# Ctrl-C, SIGTERM, SIGHUP and Ctrl-\ at each kind of question: the program ends
# with 128 + the signal's number, the question stays, the terminal's settings
# are back as found, and the shell's next line starts on a row of its own in
# the default colours with the cursor visible.
set -u
source "$(dirname "$0")/support/tmux_session.bash"
tmux_setup "$@"

# What to type to reach each kind of question (QUESTION holds its text).
declare -A REACH=(
  [count]=""
  [name]="2"
  [ball]=$'1\nAnn'
  [again]=$'1\nAnn'$(printf '\n0%.0s' {1..20})
)
declare -A STATUS=([INT]=130 [TERM]=143 [HUP]=129 [QUIT]=131)

# The settings a fresh pane's terminal has, to hold each pane against.
pane_settings() { stty -g <"$(pane_format "$1" '#{pane_tty}')"; }
tmx new-session -d -s reference -x "$TMUX_WINDOW_COLUMNS" -y "$TMUX_WINDOW_ROWS" "exec sleep 600"
reference_settings=$(pane_settings reference)

# All games side by side, each in its own session.
for kind in "${!QUESTION[@]}"; do
  for signal in "${!STATUS[@]}"; do
    start_game "$kind-$signal"
  done
done
for kind in "${!QUESTION[@]}"; do
  for signal in "${!STATUS[@]}"; do
    session=$kind-$signal
    wait_for_text "$session" "Please enter the number of players (1-6):"
    if [[ -n ${REACH[$kind]} ]]; then
      tmx send-keys -t "$session" -l -- "${REACH[$kind]}"
      tmx send-keys -t "$session" Enter
    fi
  done
done
for kind in "${!QUESTION[@]}"; do
  for signal in "${!STATUS[@]}"; do
    session=$kind-$signal
    wait_for_text "$session" "${QUESTION[$kind]}"
    wait_for_calm "$session"
    if [[ $signal == INT ]]; then
      tmx send-keys -t "$session" C-c
    elif [[ $signal == QUIT ]]; then
      tmx send-keys -t "$session" 'C-\'
    else
      kill "-$signal" "$(game_pid "$session")"
    fi
  done
done
for kind in "${!QUESTION[@]}"; do
  for signal in "${!STATUS[@]}"; do
    session=$kind-$signal
    status=$(wait_for_exit "$session")
    [[ $status == "${STATUS[$signal]}" ]] || fail "$session: exit status $status"
    screen_text "$session" | grep -qF -- "${QUESTION[$kind]}" || { show_screen "$session"; fail "$session: the question is gone"; }
    exit_row=$(row_of "$session" "[exit $status]")
    [[ -n $exit_row ]] && row_is_plain "$session" "$exit_row" "[exit $status]" ||
      { show_screen "$session"; fail "$session: the shell's line is not plain"; }
    [[ $(pane_format "$session" '#{cursor_flag}') == 1 ]] || fail "$session: the cursor is hidden"
    [[ $(pane_settings "$session") == "$reference_settings" ]] || fail "$session: the terminal's settings are not back"
  done
done
echo "PASS"
