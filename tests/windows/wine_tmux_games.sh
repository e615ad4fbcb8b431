# Whole games of the Windows build under Wine in an 84 x 46 tmux window, next
# to the Linux build given the same keys: the title screen at every question
# of the registration, the board before every ball and the results screen,
# cell by cell with their colours and the cursor, equal. Not compared here,
# because Wine's console departs from Windows' there (the device's own tests
# pin them on the console's buffer): resizes of the window, which Wine never
# reports; wide characters, which Wine gives one cell.
set -u
source "$(dirname "$0")/../e2e/support/tmux_session.bash"
source "$(dirname "$0")/support/side_by_side.bash"
WINE_PROGRAM=${1:?usage: wine_tmux_games.sh tenvale-wine linux-tenvale}
LINUX_PROGRAM=${2:?usage: wine_tmux_games.sh tenvale-wine linux-tenvale}
[[ -x $LINUX_PROGRAM ]] || { echo "SKIP: no Linux build to compare with"; exit 77; }
tmux_setup "$LINUX_PROGRAM"

# Each game: its name, the players' names, then each player's ten frames as
# marks (X strike, / spare, - no pin), player after player for each frame.
GAMES=(
  "one|Ann|X 7/ 9- X X X 81 -/ X X9/"
  "three|Zoë José Åsa|X X X 45 -- 9/ 72 X X XXX|5/ 5/ 5/ 5/ 5/ 5/ 5/ 5/ 5/ 5/5|-- 1- 22 9/ X 63 -7 X 8/ 9-"
  "six|Ann Björn Cleo Dmitri Élodie Frank|X X X X X X X X X XXX|9- 9- 9- 9- 9- 9- 9- 9- 9- 9-|7/ 7/ 7/ 7/ 7/ 7/ 7/ 7/ 7/ 7/7|-- -- -- -- -- -- -- -- -- --|X 9/ X 9/ X 9/ X 9/ X 9/X|54 63 -7 X 81 -9 72 X X 9/X"
)

play_game() {
  local pair=$1 names=$2
  shift 2
  local -a players frames
  read -ra players <<<"$names"
  start_pair "$pair" "$WINE_PROGRAM" "$LINUX_PROGRAM"
  wait_for_text "$pair-linux" "Please enter the number of players (1-6):"
  expect_same_screens "$pair" "the first question"
  [[ $(pane_format "$pair-wine" '#{pane_title}') == "Tenvale Bowling!" ]] ||
    fail "$pair: the Wine window's title is '$(pane_format "$pair-wine" '#{pane_title}')'"
  # A refused count first: the title screen again.
  answer_both "$pair" 7
  answer_both "$pair" "${#players[@]}"
  local name
  for name in "${players[@]}"; do answer_both "$pair" "$name"; done
  local frame player ball
  for ((frame = 0; frame < 10; ++frame)); do
    for ((player = 0; player < ${#players[@]}; ++player)); do
      frames=(${GAME_FRAMES[player]})
      for ball in $(frame_balls "${frames[frame]}"); do answer_both "$pair" "$ball"; done
    done
  done
  type_line "$pair-wine" n
  type_line "$pair-linux" n
  [[ $(wait_for_exit "$pair-wine") == 0 ]] || fail "$pair: the Wine build did not end with 0"
  [[ $(wait_for_exit "$pair-linux") == 0 ]] || fail "$pair: the Linux build did not end with 0"
  expect_same_screens "$pair" "the end"
}

# The games side by side, each in sessions of its own.
pids=()
for game in "${GAMES[@]}"; do
  (
    IFS='|' read -ra fields <<<"$game"
    GAME_FRAMES=("${fields[@]:2}")
    started=$SECONDS
    play_game "${fields[0]}" "${fields[1]}"
    echo "game of ${fields[0]}: the same screens in $((SECONDS - started)) s, $COMPARED_CELLS cells compared"
  ) &
  pids+=($!)
done
status=0
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
((status == 0)) || fail "a game's screens differ"
echo "PASS"
