# A window smaller than the console: at 80 x 24, for 1, 3 and 6 players, Page
# Up at the results shows the final board, Page Down and a typed key bring the
# question back, and keys that move the view during the game leave what later
# balls send unchanged (the bytes tmux gets, against a twin game without the
# keys); Shift+Right and Ctrl+Right pan it, and a typed key shows the question
# whole again, at 80 x 24 and at 60 x 20. At 71 x 22 and 40 x 15 the answer being typed is in view after every
# key. After a game in a shell at 80 x 24, tmux's history and screen hold what
# the shell showed before the game and then the final console whole, once: the
# final board, the winner's line, the team's total and the question, with
# nothing of the game but that (at 60 x 20 too, its rows wrapped); at 84 x 46 nothing but what the shell showed
# before the game and the screen the game left.
set -u
source "$(dirname "$0")/support/tmux_session.bash"
tmux_setup "$@"

TMUX_WINDOW_COLUMNS=80
TMUX_WINDOW_ROWS=24
NAMES=(Ann Bob Cleo Dmitri Eve Frank)
TOP_LINE=" _______________________________________________________________________________"

# Types lines ahead and waits until the program has read them all and drawn
# what follows. One send-keys, so one write: the program reads the lines in
# one go and draws once, as the twin game does (the bytes are compared).
type_ahead() {
  local session=$1 typed before deadline
  shift
  typed=$(printf '%s\n' "$@")$'\n'
  before=$(bytes_read "$session")
  tmx send-keys -t "$session" -l -- "$typed"
  deadline=$((SECONDS + TMUX_WAIT_SECONDS))
  until (($(bytes_read "$session") - before >= ${#typed})); do
    ((SECONDS < deadline)) || fail "the program of $session never read all of its lines"
    sleep 0.02
  done
  wait_for_calm "$session"
}

# A key, and the screen drawn after it.
press() { press_keys "$1" "$2"; }

cursor_shows() { [[ $(pane_format "$1" '#{cursor_flag}') == 1 ]]; }
# The bytes the program has sent to its window since the pipe started.
bytes_shown() {
  wait_for_pipe "$1" "$TMUX_WORK/$1.out"
  stat -c %s "$TMUX_WORK/$1.out"
}

balls_of_frames() {
  local frames=$1 players=$2 i
  for ((i = 0; i < frames * players; ++i)); do echo 7 2; done | tr ' ' '\n'
}

expect_final_board() {
  local session=$1 players=$2 player
  [[ $(screen_row "$session" 0) == "$TOP_LINE" ]] ||
    { show_screen "$session"; fail "$session: Page Up does not show the board's top line"; }
  for ((player = 0; player < players; ++player)); do
    [[ $(screen_row "$session" $((3 + 3 * player))) == *" ${NAMES[player]} |"* ]] ||
      { show_screen "$session"; fail "$session: the final board lacks ${NAMES[player]}"; }
  done
  [[ $(screen_row "$session" $((3 * players + 1))) == '`'* ]] ||
    { show_screen "$session"; fail "$session: the final board's bottom line is not in view"; }
}

for players in 1 3 6; do
  plain=plain$players
  keyed=keyed$players
  for session in "$plain" "$keyed"; do
    start_game "$session"
    wait_for_text "$session" "Please enter the number of players (1-6):"
    type_ahead "$session" "$players" "${NAMES[@]:0:players}"
    mapfile -t balls < <(balls_of_frames 4 "$players")
    type_ahead "$session" "${balls[@]}"
    pipe_output "$session" "$TMUX_WORK/$session.out"
  done
  # The view moved away from the question and back, in the middle of the game.
  press "$keyed" NPage
  press "$keyed" PPage
  moved=$(bytes_shown "$keyed")
  ((moved > 0)) || fail "$keyed: Page Down sent nothing"

  mapfile -t balls < <(balls_of_frames 6 "$players")
  for session in "$plain" "$keyed"; do
    type_ahead "$session" "${balls[@]}"
    wait_for_text "$session" "Would you like to play again?"
  done
  plain_bytes=$(bytes_shown "$plain")
  keyed_bytes=$(($(bytes_shown "$keyed") - moved))
  ((plain_bytes == keyed_bytes)) ||
    fail "$players players: the balls after the view keys sent $keyed_bytes bytes, against $plain_bytes"

  cursor_shows "$keyed" || fail "$keyed: no cursor at the question"
  question=$(cursor_of "$keyed")
  press "$keyed" PPage
  expect_final_board "$keyed" "$players"
  ! cursor_shows "$keyed" || fail "$keyed: the cursor shows out of the question's row"
  before=$(bytes_shown "$keyed")
  press "$keyed" PPage
  (($(bytes_shown "$keyed") == before)) || fail "$keyed: a view that cannot move sent bytes"
  press "$keyed" NPage
  screen_text "$keyed" | grep -qF " Would you like to play again?" ||
    { show_screen "$keyed"; fail "$keyed: Page Down does not bring the question back"; }
  cursor_shows "$keyed" || fail "$keyed: no cursor after Page Down"
  press "$keyed" PPage
  expect_final_board "$keyed" "$players"
  # Sideways too: the typed key shows the question's row from its first column.
  press "$keyed" S-Right
  press "$keyed" C-Right
  [[ $(screen_row "$keyed" 0) == "${TOP_LINE:2}"* ]] ||
    { show_screen "$keyed"; fail "$keyed: Shift+Right and Ctrl+Right do not pan the view"; }
  press_keys "$keyed" -l n
  [[ $(cursor_of "$keyed") == "$((${question%,*} + 1)),${question#*,}" ]] ||
    { show_screen "$keyed"; fail "$keyed: a typed key does not bring the question back"; }
  [[ $(screen_row "$keyed" "${question#*,}") == " Would you like to play again? n" ]] ||
    { show_screen "$keyed"; fail "$keyed: the answer typed does not show"; }
  cursor_shows "$keyed" || fail "$keyed: no cursor after the key"
  # (After the game the reporting shell's own line feed scrolls: the shell
  # below checks the end.)
  [[ $(pane_format "$keyed" '#{history_size}') == 0 ]] ||
    { tmx capture-pane -p -S - -E -1 -t "$keyed" >&2; fail "$keyed: rows went into tmux's history"; }
  tmx send-keys -t "$keyed" Enter
  [[ $(wait_for_exit "$keyed") == 0 ]] || fail "$keyed: the game did not end well"
done

# The answer being typed, key by key, in windows narrower than the console:
# a sixteen-letter name at 40 x 15 and a long answer at the first ball at 71 x 22.
type_in_view() {
  local session=$1 text=$2 columns=$3 i cursor row
  for ((i = 0; i < ${#text}; ++i)); do
    press_keys "$session" -l -- "${text:i:1}"
    cursor=$(cursor_of "$session")
    ((${cursor%,*} < columns)) || fail "$session: the cursor is off the window at $cursor"
    row=$(screen_row "$session" "${cursor#*,}")
    [[ ${row:${cursor%,*}-1:1} == "${text:i:1}" ]] ||
      { show_screen "$session"; fail "$session: '${text:i:1}' typed does not show before the cursor"; }
    cursor_shows "$session" || fail "$session: no cursor while typing"
  done
  tmx send-keys -t "$session" Enter
}

TMUX_WINDOW_COLUMNS=40 TMUX_WINDOW_ROWS=15 start_game tiny
wait_for_text tiny "players (1-6):"
type_ahead tiny 1
wait_for_text tiny "for player 1:"
type_in_view tiny Annabelle-Louise 40
wait_for_text tiny "Louise"
# At 60 x 20 the view panned sideways at a ball's question: the first key of
# the answer shows the question whole again.
TMUX_WINDOW_COLUMNS=60 TMUX_WINDOW_ROWS=20 start_game narrow
wait_for_text narrow "number of players (1-6):"
type_ahead narrow 1 Ann
wait_for_text narrow "How many pins were hit on this bowl?"
for key in S-Right S-Right C-Right; do press narrow "$key"; done
[[ $(screen_row narrow 0) == "${TOP_LINE:3:60}" ]] ||
  { show_screen narrow; fail "narrow: Shift+Right and Ctrl+Right do not pan the view"; }
press_keys narrow -l 7
[[ $(screen_row narrow "$(cursor_of narrow | cut -d, -f2)") == " How many pins were hit on this bowl? 7" ]] ||
  { show_screen narrow; fail "narrow: the question is not whole after a typed key"; }
TMUX_WINDOW_COLUMNS=71 TMUX_WINDOW_ROWS=22 start_game kitty
wait_for_text kitty "number of players (1-6):"
type_ahead kitty 1 Ann
type_in_view kitty "a-long-answer-that-is-not-a-number-at-all" 71
wait_for_text kitty "How many pins were hit on this bowl?"

# In a shell: what it showed before the game, then (in a window smaller than
# the console) the final console's lines, is all tmux's history holds after.
shell_game() {
  local shell=$1 line shown_before held
  start_shell "$shell"
  wait_for_text "$shell" '$'
  type_line "$shell" "printf 'kept %s\\n' one two three"
  wait_for_text "$shell" "kept three"
  # With the command line that starts the game, which tmux may keep as the
  # game's clear pushes the screen into its history.
  shown_before="$(shown_text "$shell")
\$ '$TENVALE'"
  type_line "$shell" "'$TENVALE'"
  wait_for_text "$shell" "Please enter the number of players (1-6):"
  mapfile -t balls < <(balls_of_frames 10 3)
  type_ahead "$shell" 3 Ann Bob Cleo "${balls[@]}"
  wait_for_text "$shell" "Would you like to play again?"
  press "$shell" PPage
  press "$shell" NPage
  type_line "$shell" n
  deadline=$((SECONDS + TMUX_WAIT_SECONDS))
  until [[ $(shown_text "$shell" | grep -v '^$' | tail -n 1) == '$'* ]]; do
    ((SECONDS < deadline)) || { show_screen "$shell"; fail "$shell: no prompt after the game"; }
    sleep 0.05
  done
  # Rows wrapped by a window narrower than the board are read joined.
  held=$(tmx capture-pane -p ${HELD_JOINED:+-J} -S - -t "$shell" | sed 's/ *$//')
  printf '%s\n' "$held" >"$TMUX_WORK/$shell.held"
  printf '%s\n' "$shown_before" >"$TMUX_WORK/$shell.before"
  [[ $shell == large ]] || return 0
  # The window is the console's size: the history as before, the screen as the game left it.
  while IFS= read -r line; do
    [[ -z ${line// /} ]] && continue
    grep -qxF -- "$line" <<<"$shown_before" ||
      fail "$shell: tmux's history holds '$line', which the shell did not show before the game"
  done < <(tmx capture-pane -p -S - -E -1 -t "$shell" | sed 's/ *$//')
  [[ $(screen_row "$shell" 0) == "$TOP_LINE" ]] ||
    { show_screen "$shell"; fail "$shell: the final board is not where the game left it"; }
}

TMUX_WINDOW_COLUMNS=84 TMUX_WINDOW_ROWS=46 shell_game large
shell_game shell
TMUX_WINDOW_COLUMNS=60 TMUX_WINDOW_ROWS=20 HELD_JOINED=1 shell_game narrow_shell
for shell in shell narrow_shell; do
  held=$(<"$TMUX_WORK/$shell.held")
  shown_before_shell=$(<"$TMUX_WORK/$shell.before")
  for text in "$TOP_LINE" "|              Ann | 9   | 18  |" "|             Cleo | 9   | 18  |" \
    " The game resulted in a tie between Ann, Bob and Cleo with 90 points!" \
    " The team scored a total of 270 points." " Would you like to play again? n"; do
    (($(grep -cF -- "$text" <<<"$held") == 1)) ||
      { printf '%s\n' "$held" >&2; fail "after the game in $shell tmux holds '$text' $(grep -cF -- "$text" <<<"$held") times, not once"; }
  done
  # In order: the board above the trophy, the trophy above the winner.
  board=$(grep -nF -- "$TOP_LINE" <<<"$held" | cut -d: -f1)
  tie=$(grep -nF -- " The game resulted in a tie" <<<"$held" | cut -d: -f1)
  question=$(grep -nF -- " Would you like to play again? n" <<<"$held" | cut -d: -f1)
  ((board < tie && tie < question)) || fail "$shell: the final console's lines are out of order"
  # Nothing of the game but the final console: what comes before its top line
  # is what the shell showed before the game.
  while IFS= read -r line; do
    [[ -z ${line// /} ]] && continue
    grep -qxF -- "$line" <<<"$shown_before_shell" ||
      fail "$shell: tmux holds '$line' above the final console, which the shell did not show before the game"
  done < <(head -n $((board - 1)) <<<"$held")
done
echo "PASS"
