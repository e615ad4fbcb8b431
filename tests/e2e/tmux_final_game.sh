# A game whose results are shown is final: Ctrl-C, Ctrl-\, SIGTERM, SIGHUP or
# the terminal closed at the play-again question write its row to the sheet
# before the program ends, with 128 + the signal's number as before. The same
# in the middle of a game write nothing.
set -u
source "$(dirname "$0")/support/tmux_session.bash"
tmux_setup "$@"
# Ctrl-\ leaves no core behind.
ulimit -c 0

declare -A STATUS=([INT]=130 [TERM]=143 [HUP]=129 [QUIT]=131 [CLOSE]=)
declare -A QUESTION=(
  [again]="Would you like to play again?"
  [ball]="How many pins were hit on this bowl?"
)
# 141: 20 10 10 19 9 7 13 3 20 30.
declare -A TYPED=(
  [again]=$'1\nAnn\n10\n7\n3\n0\n10\nF\n10\n9\n0\nF\n7\n10\n3\nF\n5\n5\n10\n10\n10'
  [ball]=$'1\nAnn\n10\n7\n3\n0'
)
declare -A ROWS=([again]="1,Ann,141" [ball]="")

sheet_rows() { [[ -s $1 ]] && python3 "$(dirname "$0")/support/sheet_check.py" "$1" | cut -f1-3 | tr '\t' ','; }

if ! command -v python3 >/dev/null; then
  echo "SKIP: python3 is missing"
  exit 77
fi

for kind in "${!QUESTION[@]}"; do
  for signal in "${!STATUS[@]}"; do
    session=$kind-$signal
    tmx new-session -d -s "$session" -x "$TMUX_WINDOW_COLUMNS" -y "$TMUX_WINDOW_ROWS" \
      "sh -c 'trap : INT QUIT; \"\$0\" --sheet \"\$1\"; echo \"[exit \$?]\"; exec sleep 600' '$TENVALE' '$TMUX_WORK/$session.csv'"
  done
done
for kind in "${!QUESTION[@]}"; do
  for signal in "${!STATUS[@]}"; do
    session=$kind-$signal
    wait_for_text "$session" "Please enter the number of players (1-6):"
    type_line "$session" "${TYPED[$kind]}"
  done
done
for kind in "${!QUESTION[@]}"; do
  for signal in "${!STATUS[@]}"; do
    session=$kind-$signal
    wait_for_text "$session" "${QUESTION[$kind]}"
    wait_for_calm "$session"
    pid=$(game_pid "$session")
    case $signal in
      INT) tmx send-keys -t "$session" C-c ;;
      QUIT) tmx send-keys -t "$session" 'C-\' ;;
      CLOSE) tmx kill-session -t "$session" ;;
      *) kill "-$signal" "$pid" ;;
    esac
    if [[ $signal == CLOSE ]]; then
      deadline=$((SECONDS + TMUX_WAIT_SECONDS))
      while kill -0 "$pid" 2>/dev/null; do
        ((SECONDS < deadline)) || fail "$session: the program outlived its terminal"
        sleep 0.02
      done
    else
      status=$(wait_for_exit "$session")
      [[ $status == "${STATUS[$signal]}" ]] || fail "$session: exit status $status"
    fi
    rows=$(sheet_rows "$TMUX_WORK/$session.csv")
    [[ $rows == "${ROWS[$kind]}" ]] || fail "$session: the sheet's rows are '$rows'"
  done
done
echo "PASS"
