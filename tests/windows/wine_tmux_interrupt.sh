# Ctrl-C under Wine at each kind of question: the program ends as a Windows
# console program ends on Ctrl-C, with STATUS_CONTROL_C_EXIT (0xC000013A, of
# which Wine passes on the low byte, 58); the user's screen buffer shows again
# in place of the game's (under Wine an empty one: the shell's text never was
# in it), and what the shell writes next starts a line of its own, in the
# default colours. Ctrl-Break and closing the
# window take the same handler; Wine's terminal console has no key for the one
# and does not report the other.
set -u
source "$(dirname "$0")/../e2e/support/tmux_session.bash"
WINE_PROGRAM=${1:?usage: wine_tmux_interrupt.sh tenvale-wine}
tmux_setup "$WINE_PROGRAM"
WINE_WAIT_SECONDS=${WINE_WAIT_SECONDS:-20}
TMUX_WAIT_SECONDS=$WINE_WAIT_SECONDS
kInterruptedStatus=58

declare -A REACH=(
  [count]=""
  [name]="2"
  [ball]=$'1\nAnn\n10'
  [again]=$'1\nAnn'$(printf '\n0%.0s' {1..20})
)

for kind in "${!QUESTION[@]}"; do start_game "$kind"; done
for kind in "${!QUESTION[@]}"; do
  wait_for_text "$kind" "Please enter the number of players (1-6):"
  [[ -n ${REACH[$kind]} ]] && type_line "$kind" "${REACH[$kind]}"
done
for kind in "${!QUESTION[@]}"; do
  wait_for_text "$kind" "${QUESTION[$kind]}"
  tmx send-keys -t "$kind" C-c
done
for kind in "${!QUESTION[@]}"; do
  wait_for_text "$kind" "[exit "
  ! shown_text "$kind" | grep -qF -- "${QUESTION[$kind]}" ||
    { show_screen "$kind"; fail "$kind: the game's screen buffer still shows"; }
  line=$(shown_text "$kind" | grep -n -- "^\[exit " | tail -n 1)
  [[ -n $line ]] || { show_screen "$kind"; fail "$kind: the shell's line does not start a line"; }
  row=$((${line%%:*} - 1))
  status=${line##*\[exit }
  [[ $status == "$kInterruptedStatus]" ]] || { show_screen "$kind"; fail "$kind: exit status ${status%]}"; }
  [[ -z $(shown_colours "$kind" | sed -n "$((row + 1))p") ]] || { show_screen "$kind"; fail "$kind: the colours were not restored"; }
done
echo "PASS"
