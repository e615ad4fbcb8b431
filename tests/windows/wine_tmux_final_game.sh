# Ctrl-C under Wine at the play-again question: the game whose results are
# shown is written to the sheet before the program ends, with
# STATUS_CONTROL_C_EXIT as before (of which Wine passes on the low byte, 58);
# in the middle of a game nothing is. Ctrl-Break and closing the window take
# the same handler, which the Windows tests call as the system does.
set -u
source "$(dirname "$0")/../e2e/support/tmux_session.bash"
WINE_PROGRAM=${1:?usage: wine_tmux_final_game.sh tenvale-wine}
tmux_setup "$WINE_PROGRAM"
WINE_WAIT_SECONDS=${WINE_WAIT_SECONDS:-20}
TMUX_WAIT_SECONDS=$WINE_WAIT_SECONDS
kInterruptedStatus=58
if ! command -v python3 >/dev/null; then
  echo "SKIP: python3 is missing"
  exit 77
fi

declare -A QUESTION=(
  [again]="Would you like to play again?"
  [ball]="How many pins were hit on this bowl?"
)
declare -A TYPED=(
  [again]=$'1\nAnn\n10\n7\n3\n0\n10\nF\n10\n9\n0\nF\n7\n10\n3\nF\n5\n5\n10\n10\n10'
  [ball]=$'1\nAnn\n10\n7\n3\n0'
)
declare -A ROWS=([again]="1,Ann,141" [ball]="")

for kind in "${!QUESTION[@]}"; do
  tmx new-session -d -s "$kind" -x "$TMUX_WINDOW_COLUMNS" -y "$TMUX_WINDOW_ROWS" \
    "sh -c 'trap : INT QUIT; \"\$0\" --sheet \"\$1\"; echo \"[exit \$?]\"; exec sleep 600' '$TENVALE' '$TMUX_WORK/$kind.csv'"
done
for kind in "${!QUESTION[@]}"; do
  wait_for_text "$kind" "Please enter the number of players (1-6):"
  type_line "$kind" "${TYPED[$kind]}"
done
for kind in "${!QUESTION[@]}"; do
  wait_for_text "$kind" "${QUESTION[$kind]}"
  tmx send-keys -t "$kind" C-c
done
for kind in "${!QUESTION[@]}"; do
  wait_for_text "$kind" "[exit "
  status=$(screen_text "$kind" | sed -n 's/^\[exit \([0-9][0-9]*\)\]$/\1/p' | tail -n 1)
  [[ $status == "$kInterruptedStatus" ]] || { show_screen "$kind"; fail "$kind: exit status $status"; }
  rows=""
  [[ -s $TMUX_WORK/$kind.csv ]] &&
    rows=$(python3 "$(dirname "$0")/../e2e/support/sheet_check.py" "$TMUX_WORK/$kind.csv" | cut -f1-3 | tr '\t' ',')
  [[ $rows == "${ROWS[$kind]}" ]] || fail "$kind: the sheet's rows are '$rows'"
done
echo "PASS"
