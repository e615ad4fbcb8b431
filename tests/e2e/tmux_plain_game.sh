# A night of two games of two with --plain in an 80 x 24 tmux window, typed
# as a bowler would: the terminal's own line editing (a Backspace), a line of
# two answers, the marks, a foul, an undo, "score" and a refused count. Every
# byte the game sent is text: no escape sequence, no box drawing, no line
# over 80 columns; the lines are only appended, so the scrollback holds the
# whole night in order, the series last.
set -u
source "$(dirname "$0")/support/tmux_session.bash"
tmux_setup "$@"
TMUX_WINDOW_COLUMNS=80
TMUX_WINDOW_ROWS=24

printf '%s\n' 'read go' 'trap : INT' '"$1" --plain' 'echo "[exit $?]"' 'exec sleep 600' >"$TMUX_WORK/run"
tmx new-session -d -s plain -x 80 -y 24 "sh '$TMUX_WORK/run' '$TENVALE'"
tmx set-option -t plain history-limit 5000 >/dev/null
pipe_output plain "$TMUX_WORK/plain.bytes"
tmx send-keys -t plain Enter

wait_for_text plain "How many are playing, 1 to 6?"
type_line plain 2
wait_for_text plain "Name of player 1, 3 to 16 characters:"
type_line plain Ann
wait_for_text plain "Name of player 2, 3 to 16 characters:"
type_line plain Bob
wait_for_text plain "Ann, frame 1, ball 1:"
# 9, erased, then 5: the terminal edits the line before the game reads it.
tmx send-keys -t plain -l 9 && tmx send-keys -t plain BSpace && type_line plain 5
wait_for_text plain "Ann: 5 pins."
type_line plain /
wait_for_text plain "Bob, frame 1, ball 1:"
type_line plain "f x"
wait_for_text plain "Bob: 10, a spare."
type_line plain undo
wait_for_text plain "Took back Bob's frame 1, ball 2: 10 pins."
type_line plain 12
wait_for_text plain "Refused: only 10 pins stand."
type_line plain 3
wait_for_text plain "Ann, frame 2, ball 1:"
type_line plain score
wait_for_text plain "Bob: 3 through frame 1, bowling frame 2."
# The terminal echoes a line when it is typed: a line typed before the answer
# to the last one shows would stand inside that answer's line, as for any
# bowler typing ahead. The lines held below are waited for.
type_line plain x
wait_for_text plain "Ann: a strike. Frame 1 scored 20, total 20."
type_line plain "4 5"
for ((frame = 3; frame <= 9; ++frame)); do
  type_line plain x
  type_line plain "4 5"
done
type_line plain "x x x"
type_line plain "4 5"
wait_for_text plain "Play again? yes for new bowlers, same for these, undo, or no:"
# The night's second game: a perfect one and a gutter one, then the series.
type_line plain same
wait_for_text plain "Game 2, lane 1, bowling in turn: Ann and Bob."
for ((frame = 1; frame <= 9; ++frame)); do
  type_line plain x
  type_line plain "- -"
done
type_line plain "x x x"
wait_for_text plain "Ann: a strike. Frame 10 scored 30, total 300."
type_line plain "- -"
wait_for_text plain "Best series: Ann with 590 points."
type_line plain n
status=$(wait_for_exit plain)
[[ $status == 0 ]] || { show_screen plain; fail "exit status $status"; }
wait_for_pipe plain "$TMUX_WORK/plain.bytes"

bytes="$TMUX_WORK/plain.bytes"
if grep -q $'\e' "$bytes"; then
  grep -a -o $'\e.\{0,8\}' "$bytes" | head -n 5 | cat -v >&2
  fail "an escape sequence reached the terminal"
fi
if LC_ALL=C.UTF-8 grep -q -P '[\x{2500}-\x{257F}]' "$bytes"; then fail "a box-drawing character"; fi
wide=$(tr -d '\r' <"$bytes" | LC_ALL=C.UTF-8 awk 'length > 80')
[[ -z $wide ]] || fail "lines over 80 columns: $wide"

# The whole game in the scrollback, in the order played.
history=$(tmx capture-pane -p -S - -t plain | sed 's/ *$//')
expected=(
  "How many are playing, 1 to 6? 2"
  "Ann, frame 1, ball 1: 5"
  "Ann: 5 pins."
  "Ann, frame 1, ball 2, 5 pins standing: /"
  "Ann: 5, a spare."
  "Bob, frame 1, ball 1: f x"
  "Bob: a foul."
  "Bob, frame 1, ball 2, 10 pins standing: x"
  "Bob: 10, a spare."
  "Ann, frame 2, ball 1: undo"
  "Took back Bob's frame 1, ball 2: 10 pins."
  "Bob, frame 1, ball 2, 10 pins standing: 12"
  "Refused: only 10 pins stand."
  "Bob, frame 1, ball 2, 10 pins standing: 3"
  "Bob: 3 pins, an open frame. Frame 1 scored 3, total 3."
  "Ann, frame 2, ball 1: score"
  "Ann: no frame scored yet, bowling frame 2."
  "Bob: 3 through frame 1, bowling frame 2."
  "Ann, frame 2, ball 1: x"
  "Ann: a strike. Frame 1 scored 20, total 20."
  "Game 1 is over."
  "Ann wins with 290 points."
  "The team scored 374 points."
  "Game 2, lane 1, bowling in turn: Ann and Bob."
  "Ann: a strike. Frame 10 scored 30, total 300."
  "Game 2 is over."
  "Ann's series: 590 in 2 games, average 295."
  "Bob's series: 84 in 2 games, average 42."
  "Best series: Ann with 590 points."
)
at=0
while IFS= read -r line; do
  [[ $at -lt ${#expected[@]} && $line == "${expected[$at]}" ]] && at=$((at + 1))
done <<<"$history"
((at == ${#expected[@]})) || { echo "$history" >&2; fail "the scrollback lacks, in order: ${expected[$at]}"; }
echo "PASS"
