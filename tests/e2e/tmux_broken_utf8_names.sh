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

game=broken-utf8
start_game "$game" -e LC_ALL=C.UTF-8
register_typed_names "$game" "${NAMES[@]}"
check_board_aligned "$game" "the first ball" "${VISIBLE[@]}"
answer "$game" 7
answer "$game" 1
wait_for_text "$game" "| 7|1 |"
wait_for_calm "$game"
check_board_aligned "$game" "a frame later" "${VISIBLE[@]}"
echo "PASS"
