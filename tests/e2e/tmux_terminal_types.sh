# Whatever TERM says, no byte of a name reaches the terminal as a control: the
# issue's own hostile script, piped into the game with its output in tmux,
# under TERM unset, empty, dumb, vt100 and xterm-mono leaves the title, the
# colours and the modes as they were; the terminals without colour (vt100,
# xterm-mono, as their terminfo entries say) get bold for the highlight and no
# colour. Then names of emoji sequences, typed, keep the board's columns.
set -u
source "$(dirname "$0")/support/tmux_session.bash"
tmux_setup "$@"

# The game on the script given in hex on standard input, its output in the
# pane, its bytes in $TMUX_WORK/<session>.bytes.
start_piped_game() {
  local session=$1 script=$2
  shift 2
  printf '%s\n' 'read go' "printf '$script' | env $* '$TENVALE'" 'echo "[exit $?]"' \
    'exec sleep 600' >"$TMUX_WORK/$session.sh"
  tmx new-session -d -s "$session" -x "$TMUX_WINDOW_COLUMNS" -y "$TMUX_WINDOW_ROWS" \
    "sh '$TMUX_WORK/$session.sh'"
  tmx select-pane -t "$session" -T "before the game"
  pipe_output "$session" "$TMUX_WORK/$session.bytes"
  tmx send-keys -t "$session" Enter
}

HOSTILE='2\n\033]2;PWNED\007Ann\n\033[?5h\033[41mBob\n3 4 10\n'
for term in unset empty dumb vt100 xterm-mono; do
  case $term in
    unset) environment="-u TERM" ;;
    empty) environment="TERM=" ;;
    *) environment="TERM=$term" ;;
  esac
  start_piped_game "$term" "$HOSTILE" "$environment"
  wait_for_text "$term" "[exit 0]"
  [[ $(pane_format "$term" '#{pane_title}') == "before the game" || $(pane_format "$term" '#{pane_title}') == "Tenvale Bowling!" ]] ||
    fail "TERM $term: the title became $(pane_format "$term" '#{pane_title}' | cat -v)"
  for mode in alternate_on cursor_flag insert_flag keypad_flag mouse_any_flag; do
    want=0
    [[ $mode == cursor_flag ]] && want=1
    [[ $(pane_format "$term" "#{$mode}") == "$want" ]] || fail "TERM $term: $mode changed"
  done
  # No background anywhere, no colour on a terminal without any.
  colours=$(COLOUR_MAP_BOLD=1 shown_colours "$term") || exit 1
  bytes="$TMUX_WORK/$term.bytes"
  wait_for_pipe "$term" "$bytes"
  grep -q -a -F ']2;PWNED' "$bytes" || fail "TERM $term: the name's text is not shown"
  grep -q -a -F $'\e]2;PWNED' "$bytes" && fail "TERM $term: the name's title sequence reached the terminal"
  grep -q -a -F $'\e[41m' "$bytes" && fail "TERM $term: the name's colour reached the terminal"
  grep -q -a -F $'\e[?5h' "$bytes" && fail "TERM $term: the name's mode reached the terminal"
  case $term in
    unset | empty | dumb)
      # The plain text a pipe gets, controls shown as '?' as ls shows them.
      grep -q -a $'\e' "$bytes" && fail "TERM $term: an escape byte was sent"
      grep -q -a -F '?]2;PWNED?Ann' "$bytes" || fail "TERM $term: the title sequence is not shown as text"
      grep -q -a -F '?[?5h?[41mBob' "$bytes" || fail "TERM $term: the colour sequence is not shown as text"
      ;;
    *)
      grep -q -F 'y' <<<"$colours" && fail "TERM $term: a colour was shown"
      grep -q -F 'o' <<<"$colours" && fail "TERM $term: a colour was shown"
      grep -q -F 'b' <<<"$colours" || fail "TERM $term: the highlight is not bold"
      others=$(grep -a -o $'\e\[[0-9;]*m' "$bytes" | grep -v -x -E $'\e\\[(0|1|22|0;1)?m' | sort -u | cat -v)
      [[ -z $others ]] || fail "TERM $term: colour sequences sent: $others"
      ;;
  esac
done

# The same script through a pipe: its bytes as they came, controls and all.
printf "$HOSTILE" | env -u TERM "$TENVALE" >"$TMUX_WORK/piped" 2>&1
grep -q -a -F $'\e]2;PWNED\aAnn' "$TMUX_WORK/piped" || fail "piped: the transcript lost the name's bytes"

# Emoji sequences and the characters terminals join or draw by the font, as
# names: a family joined by U+200D, a flag pair, a thumb with a skin tone, a
# heart with U+FE0F, and U+200D, U+FEFF and a private-use character between
# letters. Each shows its pieces, what joins them as U+FFFD.
NAMES=(
  "f0 9f 91 a8 e2 80 8d f0 9f 91 a9 e2 80 8d f0 9f 91 a7 61 62"
  "46 52 f0 9f 87 ab f0 9f 87 b7"
  "f0 9f 91 8d f0 9f 8f bd 75 70"
  "e2 9d a4 ef b8 8f 4c 6f 76"
  "41 e2 80 8d 42 ef bb bf 43 ee 80 80 44"
)
VISIBLE=($'\U0001F468\uFFFD\U0001F469\uFFFD\U0001F467ab' $'FR\uFFFD\uFFFD' $'\U0001F44D\uFFFDup'
  $'\u2764\uFFFDLov' $'A\uFFFDB\uFFFDC\uFFFDD')

# Bars at columns 0, 19 and 80 of each player's row, counted in columns.
check_columns() {
  local session=$1 when=$2 row text i before
  mapfile -t text < <(screen_text "$session")
  for ((i = 0; i < ${#NAMES[@]}; ++i)); do
    row=${text[3 * i + 3]}
    [[ $row == *"${VISIBLE[i]}"* ]] || { show_screen "$session"; fail "$when: player $((i + 1)) shows $row"; }
    before=${row%%"${VISIBLE[i]}"*}
    [[ $(printf '%s' "${before}${VISIBLE[i]} |" | wc -L) == 20 ]] ||
      { show_screen "$session"; fail "$when: the name of player $((i + 1)) is out of line: $row"; }
    [[ ${row: -1} == "|" && $(printf '%s' "$row" | wc -L) == 81 ]] ||
      { show_screen "$session"; fail "$when: the row of player $((i + 1)) is out of line: $row"; }
  done
}

start_game emoji
register_typed_names emoji "${NAMES[@]}"
check_columns emoji "the first ball"
for ((i = 0; i < ${#NAMES[@]}; ++i)); do
  answer emoji 10
done
check_columns emoji "a frame later"
echo "PASS"
