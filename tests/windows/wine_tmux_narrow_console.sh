# The Windows build under Wine in a tmux window narrower than the board (70 x
# 40), where Wine's console reports the largest window it can show as the size
# of its terminal. The game's buffer keeps the board's size (84 columns), so
# each of its rows is whole in the buffer; only the window is cut to the 70
# columns the console can show, from the buffer's first column, as a Windows
# console window shows its left part with a scroll bar. Read by console_probe
# (tests/windows/probe) from the buffer the console shows, at the first ball.
#
# Wine on a terminal draws each row of the buffer whole, wider than its
# window, and the terminal wraps it: that is Wine's drawing, pinned below so
# that a change shows. The user's console is as it was after the game, by a
# normal end and by Ctrl-C.
set -u
WINE_PROGRAM=${1:?usage: wine_tmux_narrow_console.sh tenvale-wine}
build=$(dirname "$(realpath "$WINE_PROGRAM")")
source "$(dirname "$0")/../e2e/support/tmux_session.bash"
tmux_setup /bin/true
export WINEPREFIX=$build/wineprefix WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml='
wine=$(sed -n "s/^exec .\([^']*\)' .*/\1/p" "$WINE_PROGRAM")
game=$(winepath -w "$build/tenvale.exe" 2>/dev/null || echo "Z:${build//\//\\}\\tenvale.exe")
probe=$build/tests/console_probe.exe
TMUX_WAIT_SECONDS=${WINE_WAIT_SECONDS:-20}
[[ -f $probe ]] || fail "no console_probe.exe in $build/tests"
TOP_LINE=" _______________________________________________________________________________"
HEADER="| Lane: 1, Game: 1 |__1__|__2__|__3__|__4__|__5__|__6__|__7__|__8__|__9__|__10__|"
QUESTION="How many pins were hit on this bowl?"

# start_narrow SESSION: the probe and the game on a 70 x 40 console; the
# buffer shown at the first ball goes to SESSION.shown.
start_narrow() {
  tmx new-session -d -s "$1" -x 70 -y 40 \
    "cd '$TMUX_WORK' && '$wine' '$probe' --shown '$QUESTION' $1.shown $1.report '$game'; exec sleep 600"
}

# expect_as_found SESSION STATUS: every property of the user's console as it
# was, and the game's exit status.
expect_as_found() {
  local report=$TMUX_WORK/$1.report deadline=$((SECONDS + TMUX_WAIT_SECONDS))
  until grep -q "^exit status" "$report" 2>/dev/null; do
    ((SECONDS < deadline)) || fail "$1: no report after the game"
    sleep 0.1
  done
  echo "--- $1:"
  cat "$report"
  ! grep -q CHANGED "$report" || fail "$1: the user's console changed"
  grep -qx "exit status: $2" "$report" || fail "$1: the game did not end with $2"
}

start_narrow normal
start_narrow interrupt
for session in normal interrupt; do
  wait_for_text "$session" "Please enter the number of players (1-6):"
  type_line "$session" 1
  wait_for_text "$session" "Please enter a name for player 1:"
  type_line "$session" Ann
  wait_for_text "$session" "$QUESTION"
done
tmx send-keys -t interrupt C-c

# The probe writes what it saw once it has seen the question, which may be a
# moment after the pane shows it.
shown=$TMUX_WORK/normal.shown
deadline=$((SECONDS + TMUX_WAIT_SECONDS))
until [[ -s $shown ]] && grep -q "^row 4:" "$shown"; do
  ((SECONDS < deadline)) || fail "the probe did not see the first ball's question"
  sleep 0.1
done
echo "--- the buffer shown at the first ball:"
head -8 "$shown"
grep -qx "size: 84x31" "$shown" || fail "the buffer is not the board's 84 x 31"
grep -qx "window: 0,0-69,30" "$shown" || fail "the window is not the buffer's left 70 columns"
grep -qxF "row 0: $TOP_LINE" "$shown" || fail "the board's top line is not whole on row 0"
grep -qxF "row 1: $HEADER" "$shown" || fail "the board's header is not whole on row 1"
grep -qF "row 3: |              Ann |" "$shown" || fail "the bowler's row is not whole on row 3"

# Wine's drawing: row 0 of the buffer written whole, the terminal wraps it.
[[ $(screen_row normal 0) == "${TOP_LINE:0:70}" ]] ||
  { show_screen normal; fail "the pane's first row is not the top line's first 70 columns"; }
[[ $(screen_row normal 1) == "${TOP_LINE:70}" ]] ||
  { show_screen normal; fail "the pane's second row is not the top line's last columns"; }
[[ $(screen_row normal 2) == "${HEADER:0:70}" ]] ||
  { show_screen normal; fail "the pane's third row is not the header's first 70 columns"; }

for ((ball = 0; ball < 20; ++ball)); do
  type_line normal 0
  sleep 0.2
done
wait_for_text normal "Would you like to play again?"
type_line normal n
expect_as_found normal 0x0
expect_as_found interrupt 0xC000013A
echo "PASS"
