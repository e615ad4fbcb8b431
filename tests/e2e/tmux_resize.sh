# The window resized mid-game, smaller, larger and back, while a question
# waits: each time the screen is repainted whole at once, where the terminal
# is smaller the console's rows that hold the cursor, from column 0 or, where
# the cursor is past the window's width, with the cursor mid-window; and the
# answer typed afterwards is taken.
set -u
source "$(dirname "$0")/support/tmux_session.bash"
tmux_setup "$@"

start_game resize
wait_for_text resize "Please enter the number of players (1-6):"
tmx send-keys -t resize -l -- $'2\nAnn\nBob\n5\n3'
tmx send-keys -t resize Enter
wait_for_text resize "Current player's turn: Bob"
wait_for_cursor resize 38,11
wait_for_calm resize
board_text=$(shown_text resize)
board_colours=$(shown_colours resize)

# Each size, and what it must show: the board's rows and columns that fit.
# tmux keeps what a pane showed across a resize, so the pane is wiped first:
# only the program's repaint can bring the board back.
for size in 60x20 84x46 100x50 30x10 84x46; do
  columns=${size%x*}
  rows=${size#*x}
  tmx send-keys -t resize -R \; clear-history -t resize
  tmx resize-window -t resize -x "$columns" -y "$rows"
  deadline=$((SECONDS + TMUX_WAIT_SECONDS))
  until [[ $(pane_format resize '#{pane_width}x#{pane_height}') == "$size" ]]; do
    ((SECONDS < deadline)) || fail "tmux did not resize to $size"
    sleep 0.02
  done
  top=$((11 - rows + 1 > 0 ? 11 - rows + 1 : 0))
  left=$((38 >= columns ? 38 - columns / 2 : 0))
  want=$(echo "$board_text" | tail -n "+$((top + 1))" | head -n "$rows" |
    cut -c "$((left + 1))-$((left + columns))" | sed 's/ *$//'
    for ((r = $(echo "$board_text" | wc -l) - top; r < rows; ++r)); do echo; done)
  deadline=$((SECONDS + TMUX_WAIT_SECONDS))
  until [[ $(shown_text resize) == "$want" ]]; do
    if ((SECONDS >= deadline)); then
      diff <(echo "$want") <(shown_text resize) >&2
      fail "the screen is not whole at $size"
    fi
    sleep 0.02
  done
done
[[ $(shown_colours resize) == "$board_colours" ]] || { show_screen resize; fail "the colours are not back"; }
wait_for_cursor resize 38,11

# Bob's strike is taken and drawn.
answer resize 10
[[ $(screen_row resize 5) == "|                  | X|- |  |"* ]] || { show_screen resize; fail "the answer after the resizes was lost"; }
[[ $(screen_row resize 9) == " Current player's turn: Ann" ]] || { show_screen resize; fail "the turn did not pass"; }
echo "PASS"
