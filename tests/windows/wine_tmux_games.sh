# Whole games of the Windows build under Wine in an 84 x 46 tmux window, next
# to the Linux build given the same keys: the title screen at every question
# of the registration, the board before every ball and the results screen,
# cell by cell with their colours and the cursor, equal. At the end the game's
# own screen buffer is gone and the user's shows again, with the winner and the
# team's total written into it and the shell's line after them; Wine draws
# that buffer from where its terminal's cursor is, over what the game's showed,
# so only those lines are compared there. Not compared here,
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
  expect_closing_lines "$pair"
}

# The last lines the Wine session shows: the results' last two lines, as the
# Linux one shows them, then the shell's, in the terminal's own colours.
expect_closing_lines() {
  local pair=$1 want got rows row
  want=$(shown_text "$1-linux" | grep -E '^ (The winner|The game resulted|The team scored)'; echo '[exit 0]')
  got=$(shown_text "$1-wine" | grep -v '^$' | tail -n 3)
  [[ $got == "$want" ]] || { show_screen "$pair-wine"; fail "$pair: the end shows '$got', not '$want'"; }
  rows=$(shown_text "$1-wine" | grep -n -v '^$' | tail -n 3 | cut -d: -f1)
  for row in $rows; do
    [[ -z $(shown_colours "$1-wine" | sed -n "${row}p") ]] ||
      { show_screen "$pair-wine"; fail "$pair: the closing lines are not in the terminal's colours"; }
  done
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
