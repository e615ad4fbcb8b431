# The Windows build under Wine in a tmux window narrower than the board (70 x
# 40): Wine's console reports the largest window it can show as the size of
# its terminal, and the console layer sizes the console within the largest
# window, as on Windows; so the buffer is 70 columns wide and the board's rows
# of 80 and 81 columns wrap in it, each row's end on the row below, which the
# next board row then overwrites. That is the program keeping the console
# within what the console says it can show, not Wine drawing it wrong; on
# Windows the largest window is the display's, so it happens only on a
# display narrower than the board. Pinned here so that a change shows. At 84
# columns the board draws whole (wine_tmux_games.sh).
set -u
source "$(dirname "$0")/../e2e/support/tmux_session.bash"
WINE_PROGRAM=${1:?usage: wine_tmux_narrow_console.sh tenvale-wine}
tmux_setup "$WINE_PROGRAM"
TMUX_WAIT_SECONDS=${WINE_WAIT_SECONDS:-20}
TOP_LINE=" _______________________________________________________________________________"

TMUX_WINDOW_COLUMNS=70 TMUX_WINDOW_ROWS=40 start_game narrow
wait_for_text narrow "Please enter the number of players (1-6):"
type_line narrow 1
wait_for_text narrow "Please enter a name for player 1:"
type_line narrow Ann
wait_for_text narrow "How many pins were hit on this bowl?"
[[ $(screen_row narrow 0) == "${TOP_LINE:0:70}" ]] ||
  { show_screen narrow; fail "the board's top line is not cut at the buffer's 70 columns"; }
[[ $(screen_row narrow 1) == "${TOP_LINE:70}"* ]] ||
  { show_screen narrow; fail "the board's top line does not wrap onto the row below"; }
[[ $(screen_row narrow 1) == *"| Lane: 1, Game: 1 |"* ]] &&
  { show_screen narrow; fail "the board's rows no longer wrap: the buffer is wider than Wine's window"; }
for ((ball = 0; ball < 20; ++ball)); do
  type_line narrow 0
  sleep 0.2
done
wait_for_text narrow "Would you like to play again?"
type_line narrow n
[[ $(wait_for_exit narrow) == 0 ]] || fail "the game did not end with 0"
echo "PASS"
