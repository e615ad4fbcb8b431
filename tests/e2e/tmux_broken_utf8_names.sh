# Names typed in broken UTF-8 (a lead byte cut short by the line end, by a
# letter, by another lead byte) at a real terminal: what the terminal echoed
# and what it decoded of it are drawn over, each byte that spells nothing
# shows as one replacement, and the board lines up before and after a frame.
set -u
source "$(dirname "$0")/support/tmux_session.bash"
tmux_setup "$@"

# Each name as the bytes typed, in hex, and the letters of it that must show.
NAMES=("43 61 74 ce" "ce 44 6f 67" "e2 82 5a 6f 65" "f0 9f 41 6e 6e ce")
VISIBLE=("Cat" "Dog" "Zoe" "Ann")

check_aligned() {
  local game=$1 when=$2 row text
  mapfile -t text < <(screen_text "$game")
  [[ ${text[1]} == "| Lane: 1, Game: 1 |__1__|__2__|__3__|__4__|__5__|__6__|__7__|__8__|__9__|__10__|" ]] ||
    { show_screen "$game"; fail "$when: the header is broken"; }
  for ((i = 0; i < ${#NAMES[@]}; ++i)); do
    row=$((3 + 3 * i))
    [[ ${text[row]:0:1} == "|" && ${text[row]:19:1} == "|" && ${text[row]:80} == "|" ]] ||
      { show_screen "$game"; fail "$when: the row of player $((i + 1)) is out of line"; }
    [[ ${text[row]:1:18} == *"${VISIBLE[i]}"* ]] ||
      { show_screen "$game"; fail "$when: the name of player $((i + 1)) does not show"; }
    ((i == ${#NAMES[@]} - 1)) || [[ ${text[row + 1]} == "|------------------|-----|-----|-----|-----|-----|-----|-----|-----|-----|------|" ]] ||
      { show_screen "$game"; fail "$when: the line under player $((i + 1)) is broken"; }
  done
  local players=${#NAMES[@]}
  [[ ${text[3 * players + 3]} == " Current player's turn: "* ]] || { show_screen "$game"; fail "$when: no turn line"; }
  [[ ${text[3 * players + 5]} == " How many pins were hit on this bowl?" ]] || { show_screen "$game"; fail "$when: no question"; }
}

game=broken-utf8
start_game "$game" -e LC_ALL=C.UTF-8
wait_for_text "$game" "Please enter the number of players (1-6):"
answer "$game" ${#NAMES[@]}
for ((i = 0; i < ${#NAMES[@]}; ++i)); do
  wait_for_text "$game" "Please enter a name for player $((i + 1)):"
  # shellcheck disable=SC2086
  tmx send-keys -t "$game" -H ${NAMES[i]} 0d
done
wait_for_text "$game" "How many pins were hit on this bowl?"
wait_for_calm "$game"
check_aligned "$game" "the first ball"
answer "$game" 7
answer "$game" 1
wait_for_text "$game" "| 7|1 |"
wait_for_calm "$game"
check_aligned "$game" "a frame later"
echo "PASS"
