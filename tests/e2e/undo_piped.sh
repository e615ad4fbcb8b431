# A mistyped ball taken back with undo, through a pipe: the transcript, cut
# where each board begins, holds the boards of the game typed without the
# mistake, with the board that shows it and the one from before it put in.
set -u
source "$(dirname "$0")/support/undo_game.bash"
program=${1:?usage: undo_piped.sh /path/to/tenvale}

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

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
# those of the meant game's transcript at the indices given, where "x" stands
# for a board that shows a mistake and must differ from the one before it.
expect_pieces() {
  local name=$1 piece=0 token
  shift
  for token in "$@"; do
    [[ -f $pipe_dir/$name/$piece ]] || fail "$name: only $piece boards drawn"
    if [[ $token == x ]]; then
      cmp -s "$pipe_dir/$name/$piece" "$pipe_dir/$name/$((piece - 1))" &&
        fail "$name: board $piece shows no mistake"
    elif ! cmp -s "$pipe_dir/$name/$piece" "$pipe_dir/meant/$token"; then
      diff "$pipe_dir/meant/$token" "$pipe_dir/$name/$piece" | head -20 >&2
      fail "$name: board $piece is not the meant game's board $token"
    fi
    piece=$((piece + 1))
  done
  [[ -f $pipe_dir/$name/$piece ]] && fail "$name: more than $piece boards drawn"
}

sequence() { seq -s ' ' "$1" "$2"; }

{ printf '%s\n' 2 Ann Bob; balls_from 0 $((LAST + 1)); echo n; } | run_piped meant
# One board a ball, then the results.
expect_pieces meant $(sequence 0 $((LAST + 1)))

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
# again once it is typed meant.
{
  printf '%s\n' 2 Ann Bob
  balls_from 0 $LAST
  printf '%s\n' 0 undo "${BALLS[LAST]}" n
} | run_piped last
expect_pieces last $(sequence 0 $LAST) x $LAST $((LAST + 1))
grep -q -a -F 'The winner for this game is Ann with 156 points!' "$pipe_dir/meant/out" ||
  fail "the meant game's results: $(grep -a 'winner\|tie' "$pipe_dir/meant/out")"
echo "PASS"
