# In the 80 x 24 window most terminals open at, the console keeps its size:
# for 1, 3 and 6 players, every row in view is the console's row cut to 80
# columns, on the title screen, the board and the results, with the rows that
# hold the cursor in view, so the question always shows. The console's rows
# are read off a twin game in an 84 x 46 window, which shows all of it.
set -u
source "$(dirname "$0")/support/tmux_session.bash"
tmux_setup "$@"

SMALL_COLUMNS=80
SMALL_ROWS=24
NAMES=(Ann Bob Cleo Dmitri Eve Frank)

start_twins() {
  start_game "$1-whole"
  TMUX_WINDOW_COLUMNS=$SMALL_COLUMNS TMUX_WINDOW_ROWS=$SMALL_ROWS start_game "$1-small"
}

# Types the same lines ahead into both windows, and waits until both have
# read them all and drawn what follows.
type_both() {
  local game=$1 typed session before deadline
  shift
  typed=$(printf '%s\n' "$@")
  for session in "$game-whole" "$game-small"; do
    before=$(bytes_read "$session")
    tmx send-keys -t "$session" -l -- "$typed"
    tmx send-keys -t "$session" Enter
    deadline=$((SECONDS + TMUX_WAIT_SECONDS))
    until (($(bytes_read "$session") - before >= ${#typed} + 1)); do
      ((SECONDS < deadline)) || fail "the program of $session never read all of its lines"
      sleep 0.02
    done
  done
  wait_for_calm "$game-whole"
  wait_for_calm "$game-small"
}

# The small window shows the rows of the whole console that hold the cursor,
# each cut to 80 columns, and its cursor is on the same cell of the console.
expect_view() {
  local game=$1 when="$1: $2" cursor row top want got
  cursor=$(cursor_of "$game-whole")
  row=${cursor#*,}
  top=$((row - SMALL_ROWS + 1 > 0 ? row - SMALL_ROWS + 1 : 0))
  want=$(shown_text "$game-whole" | tail -n "+$((top + 1))" | head -n "$SMALL_ROWS" |
    while IFS= read -r line; do echo "${line:0:SMALL_COLUMNS}"; done | sed 's/ *$//')
  got=$(shown_text "$game-small")
  if [[ $want != "$got" ]]; then
    diff <(echo "$want") <(echo "$got") >&2
    fail "$when: the 80 x 24 window is not the console's rows $top to $((top + SMALL_ROWS - 1))"
  fi
  [[ $(cursor_of "$game-small") == "${cursor%,*},$((row - top))" ]] ||
    fail "$when: the cursor is at $(cursor_of "$game-small"), not on console row $row"
  [[ $(pane_format "$game-small" '#{pane_width}x#{pane_height}') == "${SMALL_COLUMNS}x$SMALL_ROWS" ]] ||
    fail "$when: the window was resized"
  echo "$top"
}

for players in 1 3 6; do
  game=p$players
  start_twins "$game"
  wait_for_text "$game-whole" "Please enter the number of players (1-6):"
  wait_for_text "$game-small" "Please enter the number of players (1-6):"
  expect_view "$game" "the title screen" >/dev/null
  type_both "$game" "$players" "${NAMES[@]:0:players-1}"
  expect_view "$game" "the last name's question" >/dev/null
  screen_text "$game-small" | grep -qF "Please enter a name for player $players:" ||
    fail "$game: the name question is not in view"
  type_both "$game" "${NAMES[players - 1]}"

  # Three frames of every player, then the board with its turn line and question.
  balls=()
  for ((i = 0; i < 3 * players; ++i)); do balls+=(7 2); done
  type_both "$game" "${balls[@]}"
  top=$(expect_view "$game" "the board")
  ((top == 0)) || fail "$game: the board is not shown from its top row"
  screen_text "$game-small" | grep -qF " Current player's turn: Ann" || fail "$game: no turn line in view"
  screen_text "$game-small" | grep -qF " How many pins were hit on this bowl?" ||
    fail "$game: the question is not in view"
  [[ $(screen_row "$game-small" $((3 * players + 1))) == '`------------------'"'"'-----'* ]] ||
    { show_screen "$game-small"; fail "$game: the grid's bottom line is not in view"; }
  [[ $game != p3 ]] || screen_text "$game-small" >"$TMUX_WORK/board-3"

  # The rest of the game, to the results and the play-again question.
  balls=()
  for ((i = 0; i < 7 * players; ++i)); do balls+=(7 2); done
  type_both "$game" "${balls[@]}"
  wait_for_text "$game-small" "Would you like to play again?"
  expect_view "$game" "the results" >/dev/null
  # Six names make the tie line wrap at the console's 84 columns.
  screen_text "$game-small" | grep -qE "^ The (winner for this game is Ann with 90 points!|game resulted in a tie between Ann)" ||
    { show_screen "$game-small"; fail "$game: the winner line is not in view"; }
  screen_text "$game-small" | grep -qF " The team scored a total of $((90 * players)) points." ||
    fail "$game: the team total is not in view"
  [[ $game != p3 ]] || screen_text "$game-small" >"$TMUX_WORK/results-3"
done

# For the record: the board and the results of three players at 80 x 24.
if [[ -n ${TENVALE_CAPTURES:-} ]]; then
  cp "$TMUX_WORK/board-3" "$TENVALE_CAPTURES/board-3-80x24.txt"
  cp "$TMUX_WORK/results-3" "$TENVALE_CAPTURES/results-3-80x24.txt"
fi
echo "PASS"
