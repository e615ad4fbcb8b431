# Names made of escape sequences, control bytes and C1 controls, typed into a
# real terminal: the terminal's title, colours, character set, clipboard and
# the screen outside the game stay untouched, and the board stays aligned.
set -u
source "$(dirname "$0")/support/tmux_session.bash"
tmux_setup "$@"

# Each name as the bytes typed, in hex. Escape sequences are keys of no
# meaning to the keyboard: never shown, never part of a name. Bytes that no
# sequence holds (C1 controls alone, in UTF-8 or not) are characters, shown
# safely.
NAMES=(
  "41 6e 6e 1b 5d 32 3b 50 57 4e 07"          # Ann, OSC 2: retitle the window "PWN"
  "42 6f 62 1b 5d 35 32 3b 63 3b 61 47 6b 3d 07" # Bob, OSC 52: put "hi" on the clipboard
  "1b 5b 34 31 6d 1b 5b 32 4a 1b 5b 48 43 79 64" # red background, clear, home, Cyd
  "9b 33 31 6d 9b 48 9b 3f 32 35 6c"          # raw C1 CSI: red, home, hide cursor
  "0e 1b 29 30 71 71 71"                      # shift out to line drawing
  "c2 9d 32 3b 58 c2 9c c2 9b 32 4a"          # C1 in UTF-8: OSC title, CSI clear
)
# Pieces of each name that are plain text and must show on its row.
VISIBLE=("Ann" "Bob" "Cyd" "31m" "qqq" "2;X")

check_untouched() {
  local hostile=$1 when="$1, $2" row text
  [[ $(pane_format "$hostile" '#{pane_title}') == "Tenvale Bowling!" ]] ||
    fail "$when: the title became $(pane_format "$hostile" '#{pane_title}' | cat -v)"
  [[ -z $(tmx list-buffers) ]] || fail "$when: something reached the clipboard: $(tmx list-buffers | cat -v)"
  [[ $(pane_format "$hostile" '#{cursor_flag}') == 1 ]] || fail "$when: the cursor is hidden"
  # Colours: colour_map fails on any background or other attribute.
  shown_colours "$hostile" >/dev/null || exit 1
  check_board_aligned "$hostile" "$2" "${VISIBLE[@]}"
  mapfile -t text < <(screen_text "$hostile")
  for ((row = 24; row < TMUX_WINDOW_ROWS; ++row)); do
    [[ -z ${text[row]// /} ]] || { show_screen "$hostile"; fail "$when: row $row is not blank"; }
  done
}

# In a UTF-8 locale and in the C locale, where every byte above 0x7F shows as
# '?'. The clipboard option makes tmux keep what an OSC 52 would copy.
for locale in C.UTF-8 C; do
  hostile=hostile-${locale//./-}
  start_game "$hostile" -e LC_ALL=$locale
  tmx set-option -g set-clipboard on
  register_typed_names "$hostile" "${NAMES[@]}"
  check_untouched "$hostile" "the first ball"
  for ((i = 0; i < 6; ++i)); do
    answer "$hostile" 9
    answer "$hostile" 0
  done
  wait_for_text "$hostile" "| 9|- |"
  check_untouched "$hostile" "a frame later"
done
echo "PASS"
