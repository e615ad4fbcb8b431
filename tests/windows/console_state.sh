# The user's console before the Windows build's game and after it, under Wine
# in tmux, read by a probe that readies the console as a shell might leave it
# (its own title, code pages and colours, a buffer taller than its window, a
# line of text), runs the game on it and reports: the buffer's size, window,
# colours, modes, cursor, title, code pages and text are as they were after a normal
# end, after Ctrl-C, and after a run whose input ends early or is piped; after
# a normal end the results' last two lines follow the user's text and the
# shell's prompt starts a line of its own.
set -u
source "$(dirname "$0")/../e2e/support/tmux_session.bash"
WINE=${1:?usage: console_state.sh wine console_probe.exe tenvale.exe}
PROBE=$(realpath "${2:?}")
GAME=$(realpath "${3:?}")
tmux_setup "$PROBE"
TMUX_WAIT_SECONDS=${WINE_WAIT_SECONDS:-20}
kWinner=" The winner for this game is Ann with 300 points!"
kTeam=" The team scored a total of 300 points."
kInterrupted=0xC000013A
perfect_game="1"$'\n'"Ann"$(printf '\n10%.0s' {1..12})

# start_probe SESSION [INPUT_FILE]: the probe and the game in a session of
# their own, standard input the console or the file.
start_probe() {
  local redirect=${2:+<\'$2\'}
  tmx new-session -d -s "$1" -x "$TMUX_WINDOW_COLUMNS" -y "$TMUX_WINDOW_ROWS" \
    "sh -c 'trap : INT; cd \"$TMUX_WORK\" && \"$WINE\" \"$PROBE\" $1.report \"$GAME\" $redirect; echo \"[exit \$?]\"; exec sleep 600'"
}

# expect_report SESSION STATUS [LINE...]: every property as it was, the lines
# the game left, the cursor at a line's start and the game's exit status.
expect_report() {
  local session=$1 status=$2 report="$TMUX_WORK/$1.report"
  shift 2
  [[ $(wait_for_exit "$session") == 0 ]] || fail "$session: the probe failed"
  [[ -f $report ]] || fail "$session: no report"
  echo "--- $session:"
  cat "$report"
  ! grep -q CHANGED "$report" || fail "$session: the user's console changed"
  local want got
  want=$(for line in "$@"; do echo "left: $line"; done)
  got=$(grep '^left: ' "$report")
  [[ $got == "$want" ]] || fail "$session: the game left '$got', not '$want'"
  grep -qx 'cursor column after: 0' "$report" || fail "$session: the shell's prompt would not start a line"
  grep -qx "exit status: $status" "$report" || fail "$session: the game did not end with $status"
}

printf '%s\nn\n' "$perfect_game" >"$TMUX_WORK/answered.txt"
printf '1\nAnn\n10\n' >"$TMUX_WORK/ended.txt"

start_probe keys
start_probe interrupt
start_probe answered "$TMUX_WORK/answered.txt"
start_probe ended "$TMUX_WORK/ended.txt"

for session in keys interrupt; do
  wait_for_text "$session" "Please enter the number of players (1-6):"
done
type_line keys "$perfect_game"
wait_for_text keys "Would you like to play again?"
type_line keys n
type_line interrupt 1
wait_for_text interrupt "Please enter a name for player 1:"
type_line interrupt Ann
wait_for_text interrupt "How many pins were hit on this bowl?"
tmx send-keys -t interrupt C-c

expect_report keys 0x0 "$kWinner" "$kTeam"
expect_report interrupt "$kInterrupted"
expect_report answered 0x0 "$kWinner" "$kTeam"
expect_report ended 0x0 " The winner for this game is Ann with 10 points!" " The team scored a total of 10 points."
echo "PASS"
