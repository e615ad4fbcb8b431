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
source "$(dirname "$0")/support/console_report.bash"
WINE=${1:?usage: console_state.sh wine console_probe.exe tenvale.exe}
PROBE=$(realpath "${2:?}")
GAME=$(realpath "${3:?}")
tmux_setup "$PROBE"
TMUX_WAIT_SECONDS=${WINE_WAIT_SECONDS:-20}
kWinner=" The winner for this game is Ann with 300 points!"
kTeam=" The team scored a total of 300 points."
kInterrupted=0xC000013A
perfect_game="1"$'\n'"Ann"$(printf '\n10%.0s' {1..12})

# A window of 120 x 30, smaller than a game of one's console (84 x 31).
declare -A COLUMNS_OF=([small]=120) ROWS_OF=([small]=30)

# start_probe SESSION [INPUT_FILE]: the probe and the game in a session of
# their own, standard input the console or the file.
start_probe() {
  local redirect=${2:+<\'$2\'}
  tmx new-session -d -s "$1" -x "${COLUMNS_OF[$1]:-$TMUX_WINDOW_COLUMNS}" -y "${ROWS_OF[$1]:-$TMUX_WINDOW_ROWS}" \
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
start_probe small

for session in keys interrupt; do
  wait_for_text "$session" "Please enter the number of players (1-6):"
done
type_line keys "$perfect_game"
wait_for_text keys "Would you like to play again?"
type_line keys n
wait_for_text small "Please enter the number of players (1-6):"
type_line small "$perfect_game"
wait_for_text small "Would you like to play again?"
type_line small n
type_line interrupt 1
wait_for_text interrupt "Please enter a name for player 1:"
type_line interrupt Ann
wait_for_text interrupt "How many pins were hit on this bowl?"
tmx send-keys -t interrupt C-c

expect_report keys 0x0 "$kWinner" "$kTeam"
expect_report interrupt "$kInterrupted"
expect_report answered 0x0 "$kWinner" "$kTeam"
expect_report ended 0x0 " The winner for this game is Ann with 10 points!" " The team scored a total of 10 points."
# In a window smaller than the game's console, its whole final console is left:
# the board's top, the bowler's row, the closing lines and the question, once each.
[[ $(wait_for_exit small) == 0 ]] || fail "small: the probe failed"
echo "--- small:"
cat "$TMUX_WORK/small.report"
[[ -z $(changed_properties "$TMUX_WORK/small.report") ]] || fail "small: the user's console changed"
grep -qx 'exit status: 0x0' "$TMUX_WORK/small.report" || fail "small: the game did not end with 0"
grep -qx "cursor column after: 0" "$TMUX_WORK/small.report" || fail "small: the shell's prompt would not start a line"
left=$(grep '^left: ' "$TMUX_WORK/small.report" | sed 's/^left: //')
[[ $(head -n 1 <<<"$left") == " ____"*"_" ]] || fail "small: the board's top is not the first line left"
for line in "| Lane: 1, Game: 1 |" "Ann | 30  |" "$kWinner" "$kTeam" " Would you like to play again? n"; do
  [[ $(grep -cF -- "$line" <<<"$left") == 1 ]] || fail "small: '$line' is not left once"
done
[[ $(tail -n 1 <<<"$left") == " Would you like to play again? n" ]] || fail "small: the question is not the last line left"
echo "PASS"
