# What the environment asks of the output: with TERM unset or "dumb" the game
# writes the plain text a pipe gets, with no escape byte at all; with NO_COLOR
# set it sends no colour, and the current player's entries are bold where they
# would be yellow. The bytes are the game's own, seen through pipe-pane.
set -u
source "$(dirname "$0")/support/tmux_session.bash"
tmux_setup "$@"
DATA=$(dirname "$0")/../data

# Starts the game with the `env` arguments given once its bytes are piped out
# of the pane into $TMUX_WORK/<session>.bytes, so that none is missed.
start_watched_game() {
  local session=$1
  shift
  printf '%s\n' 'read go' 'trap : INT' 'env "$@"' 'echo "[exit $?]"' 'exec sleep 600' >"$TMUX_WORK/watched"
  tmx new-session -d -s "$session" -x "$TMUX_WINDOW_COLUMNS" -y "$TMUX_WINDOW_ROWS" \
    "sh '$TMUX_WORK/watched' $* '$TENVALE'"
  pipe_output "$session" "$TMUX_WORK/$session.bytes"
  tmx send-keys -t "$session" Enter
}

# TERM unset or dumb: a whole game, answered line by line as the terminal echoes
# them, and the end of the input, with no escape byte on the way.
for term in dumb unset; do
  if [[ $term == unset ]]; then environment="-u TERM"; else environment="TERM=dumb"; fi
  start_watched_game "$term" $environment
  wait_for_text "$term" "Please enter the number of players (1-6):"
  type_line "$term" 1
  wait_for_text "$term" "Please enter a name for player 1:"
  type_line "$term" Ann
  for ((ball = 0; ball < 20; ++ball)); do type_line "$term" 3; done
  wait_for_text "$term" "Would you like to play again?"
  tmx send-keys -t "$term" C-d
  status=$(wait_for_exit "$term")
  [[ $status == 0 ]] || { show_screen "$term"; fail "TERM $term: exit status $status"; }
  bytes="$TMUX_WORK/$term.bytes"
  wait_for_pipe "$term" "$bytes"
  grep -q -F " The winner for this game is Ann with 60 points!" "$bytes" || fail "TERM $term: no results"
  if grep -q $'\e' "$bytes"; then
    grep -a -o $'\e.\{0,8\}' "$bytes" | head -n 5 | cat -v >&2
    fail "TERM $term: the game sent an escape byte"
  fi
done

# NO_COLOR: Bob's turn in frame 5 of three players, as tmux_game.sh plays it.
start_watched_game plain NO_COLOR=1
wait_for_text plain "Please enter the number of players (1-6):"
type_ahead_to_bobs_fifth_frame plain
golden="$DATA/scoreboard_three_players_frame_5.txt"
[[ $(shown_text plain) == "$(golden_text "$golden")" ]] || { show_screen plain; fail "NO_COLOR: the board differs"; }
want=$(golden_colours "$golden" | tr y b)
got=$(COLOUR_MAP_BOLD=1 shown_colours plain | head -n "$(golden_text "$golden" | wc -l)")
if [[ $got != "$want" ]]; then
  diff <(echo "$want") <(echo "$got") >&2
  fail "NO_COLOR: bold is not where yellow would be"
fi
tmx send-keys -t plain C-d
status=$(wait_for_exit plain)
[[ $status == 0 ]] || fail "NO_COLOR: exit status $status"
wait_for_pipe plain "$TMUX_WORK/plain.bytes"
grep -q -F "The team scored" "$TMUX_WORK/plain.bytes" || fail "NO_COLOR: no results screen"
# Every SGR the game sent: only reset, bold and not bold.
sgr=$(grep -a -o $'\e\[[0-9;]*m' "$TMUX_WORK/plain.bytes" | sort -u | tr '\n' ' ' | cat -v)
others=$(grep -a -o $'\e\[[0-9;]*m' "$TMUX_WORK/plain.bytes" | grep -v -x -E $'\e\\[(0|1|22|0;1)?m' | sort -u | cat -v)
[[ -z $others ]] || fail "NO_COLOR: colour sequences sent: $others (all: $sgr)"
grep -q -a -F $'\e[1m' "$TMUX_WORK/plain.bytes" || grep -q -a -F $'\e[0;1m' "$TMUX_WORK/plain.bytes" ||
  fail "NO_COLOR: nothing was made bold (sent: $sgr)"
echo "PASS"
