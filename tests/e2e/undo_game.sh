# A mistyped ball taken back with undo, through a pipe and in an 84 x 46 tmux
# window: the board drawn again is the one shown before the mistake, and the
# results are those of the game typed without it.
set -u
source "$(dirname "$0")/support/tmux_session.bash"
program=$(realpath "${1:?usage: undo_game.sh /path/to/tenvale}")

ANN=(34 X 7/ 52 X X 45 -/ 6/ X72)
BOB=(9- 5/ X 34 23 X X X 11 XXX)
# Bob's frame 4 is 3 and 4; the mistake makes it a spare.
MISTAKE_AT=13
MISTAKE=7

right_balls() {
  local frame
  for frame in 0 1 2 3 4 5 6 7 8 9; do
    frame_balls "${ANN[frame]}"
    frame_balls "${BOB[frame]}"
  done
}
mapfile -t BALLS < <(right_balls)
LAST=$((${#BALLS[@]} - 1))
[[ ${BALLS[MISTAKE_AT]} == 4 ]] || fail "ball $MISTAKE_AT is ${BALLS[MISTAKE_AT]}, not Bob's 4"

# The answers to the balls FROM to TO - 1, one a line.
balls_from() { printf '%s\n' "${BALLS[@]:$1:$(($2 - $1))}"; }

# --- Through a pipe: the transcript cut where each board begins.
pipe_dir=$(mktemp -d)
trap 'rm -rf "$pipe_dir"' EXIT
kTopLine=' _______________________________________________________________________________ '

# Runs the program on the lines read from standard input and cuts its output
# into pieces, one a drawing of the board: $1/0, $1/1, ...
run_piped() {
  local dir=$pipe_dir/$1
  mkdir -p "$dir"
  "$program" >"$dir/out" 2>"$dir/err"
  local status=$?
  [[ $status == 0 ]] || fail "$1: exit status $status"
  [[ -s $dir/err ]] && fail "$1: wrote to standard error: $(head -c 500 "$dir/err")"
  # Questions are not followed by an echo here, so a board begins mid-line.
  awk -v RS="$kTopLine" -v dir="$dir" 'NR > 1 { print > (dir "/" (NR - 2)) }' "$dir/out"
}

# expect_pieces NAME TOKEN...: the pieces of NAME's transcript are, in order,
# those of the right game's transcript at the indices given, where "x" stands
# for a board that shows a mistake and must differ from the one before it.
expect_pieces() {
  local name=$1 piece=0 token
  shift
  for token in "$@"; do
    [[ -f $pipe_dir/$name/$piece ]] || fail "$name: only $piece boards drawn"
    if [[ $token == x ]]; then
      cmp -s "$pipe_dir/$name/$piece" "$pipe_dir/$name/$((piece - 1))" &&
        fail "$name: board $piece shows no mistake"
    elif ! cmp -s "$pipe_dir/$name/$piece" "$pipe_dir/right/$token"; then
      diff "$pipe_dir/right/$token" "$pipe_dir/$name/$piece" | head -20 >&2
      fail "$name: board $piece is not the right game's board $token"
    fi
    piece=$((piece + 1))
  done
  [[ -f $pipe_dir/$name/$piece ]] && fail "$name: more than $piece boards drawn"
}

sequence() { seq -s ' ' "$1" "$2"; }

{ printf '%s\n' 2 Ann Bob; balls_from 0 $((LAST + 1)); echo n; } | run_piped right
# One board a ball, then the results.
expect_pieces right $(sequence 0 $((LAST + 1)))

# Bob's mistake ends his frame; it is taken back at Ann's question.
{
  printf '%s\n' 2 Ann Bob
  balls_from 0 $MISTAKE_AT
  printf '%s\n' $MISTAKE undo
  balls_from $MISTAKE_AT $((LAST + 1))
  echo n
} | run_piped mended
expect_pieces mended $(sequence 0 $MISTAKE_AT) x $(sequence $MISTAKE_AT $((LAST + 1)))

# The last ball mistyped, taken back at the play-again question: the results
# again once it is typed right.
{
  printf '%s\n' 2 Ann Bob
  balls_from 0 $LAST
  printf '%s\n' 0 undo "${BALLS[LAST]}" n
} | run_piped last
expect_pieces last $(sequence 0 $LAST) x $LAST $((LAST + 1))
cmp -s "$pipe_dir/last/out" "$pipe_dir/right/out" && fail "the mistake left no trace in the transcript"
grep -q -a -F 'The winner for this game is Ann with 156 points!' "$pipe_dir/right/out" ||
  fail "the right game's results: $(grep -a 'winner\|tie' "$pipe_dir/right/out")"

# --- In tmux: what the terminal shows. (A session named "right" would be
# taken for the pane on the right.)
rm -rf "$pipe_dir"
tmux_setup "$program"

# What session $1 shows into the file $2: the cursor, the text and the colour
# of every character (a blank has none to see).
keep_screen() { { cursor_of "$1"; shown_text "$1"; shown_colours "$1"; } >"$2"; }
expect_screen() {
  local now=$TMUX_WORK/now
  keep_screen "$1" "$now"
  cmp -s "$now" "$2" || { diff "$2" "$now" >&2; fail "$1 $3"; }
}
type_ahead() { tmx send-keys -t "$1" -l -- "$(cat)" && tmx send-keys -t "$1" Enter; }

for session in meant mended; do
  start_game "$session"
  wait_for_text "$session" "Please enter the number of players (1-6):"
  { printf '%s\n' 2 Ann Bob; balls_from 0 $((MISTAKE_AT - 1)); } | type_ahead "$session"
  answer "$session" "${BALLS[MISTAKE_AT - 1]}"
done
keep_screen meant "$TMUX_WORK/before_mistake"
expect_screen mended "$TMUX_WORK/before_mistake" "differs from the meant game before the mistake"

answer mended "$MISTAKE"
[[ $(screen_row mended 5) == "|                  | 9|- | 5|/ | X|- | 3|/ |"* ]] ||
  { show_screen mended; fail "the mistaken spare is not on the board"; }
[[ $(screen_row mended 9) == " Current player's turn: Ann" ]] || fail "the turn did not pass to Ann"
answer mended undo
expect_screen mended "$TMUX_WORK/before_mistake" "does not show the board from before the mistake"

# Both to the last ball; the mended game mistypes it and takes it back at the
# play-again question.
for session in meant mended; do
  balls_from $MISTAKE_AT $((LAST - 1)) | type_ahead "$session"
  answer "$session" "${BALLS[LAST - 1]}"
done
keep_screen meant "$TMUX_WORK/last_ball"
expect_screen mended "$TMUX_WORK/last_ball" "differs from the meant game at the last ball"
answer meant "${BALLS[LAST]}"
wait_for_text meant "Would you like to play again?"
keep_screen meant "$TMUX_WORK/results"

answer mended 0
wait_for_text mended "Would you like to play again?"
screen_text mended | grep -q -F "The team scored a total of 299 points." ||
  { show_screen mended; fail "the mistaken last ball is not in the results"; }
answer mended undo
expect_screen mended "$TMUX_WORK/last_ball" "does not ask for the last ball again"
answer mended "${BALLS[LAST]}"
wait_for_text mended "Would you like to play again?"
expect_screen mended "$TMUX_WORK/results" "does not show the meant game's results"

for session in meant mended; do
  type_line "$session" n
  status=$(wait_for_exit "$session")
  [[ $status == 0 ]] || fail "$session: exit status $status"
done
echo "PASS"
