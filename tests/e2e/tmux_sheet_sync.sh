# Each game's rows are on the disk before the next screen is drawn: in the
# program's system calls (strace), every write to the sheet is followed by
# its fdatasync before anything more is written to the terminal.
set -u
source "$(dirname "$0")/support/tmux_session.bash"
tmux_setup "$@"
if ! command -v strace >/dev/null || ! strace -qq -o /dev/null true 2>/dev/null; then
  echo "SKIP: strace is missing or may not trace here (Debian package strace)"
  exit 77
fi

# The leak check stops the program's threads by ptrace, which strace holds:
# other tests check the leaks.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
trace=$TMUX_WORK/trace
sheet=$TMUX_WORK/sheet.csv
tmx new-session -d -s sync -x "$TMUX_WINDOW_COLUMNS" -y "$TMUX_WINDOW_ROWS" \
  "strace -f -qq -e trace=fdatasync,write -o '$trace' '$TENVALE' --sheet '$sheet'; echo '[exit '\$?']'; exec sleep 600"
wait_for_text sync "Please enter the number of players (1-6):"
# The program, strace's one child: each answer is typed once it has read the
# one before and waits again (in poll), every wait with its deadline.
strace_pid=$(game_pid sync)
deadline=$((SECONDS + TMUX_WAIT_SECONDS))
until game=$(pgrep -P "$strace_pid" | head -n 1) && [[ -n $game ]]; do
  ((SECONDS < deadline)) || fail "the program never started under strace"
  sleep 0.02
done
rchar() { sed -n 's/^rchar: //p' "/proc/$game/io" 2>/dev/null; }
ask() {
  local before deadline=$((SECONDS + TMUX_WAIT_SECONDS))
  before=$(rchar)
  type_line sync "$1"
  until (($(rchar) > before)) && [[ $(cat "/proc/$game/wchan" 2>/dev/null) == *poll* ]]; do
    ((SECONDS < deadline)) || { show_screen sync; fail "the program never took '$1'"; }
    sleep 0.02
  done
}
ask 1
ask Ann
for ball in {1..20}; do ask 3; done
wait_for_text sync "Would you like to play again?"
ask same
for ball in {1..20}; do ask 4; done
wait_for_text sync "Would you like to play again?"
type_line sync "no"
status=$(wait_for_exit sync)
[[ $status == 0 ]] || { show_screen sync; fail "the run ended with status $status"; }

# The sheet's descriptor: the one its header was written to.
fd=$(sed -n 's/^[0-9]* *write(\([0-9]*\), "started,.*/\1/p' "$trace" | head -n 1)
[[ -n $fd ]] || fail "no header was written: $(head -c 2000 "$trace")"
# After each write to the sheet, its sync comes before any other write.
verdict=$(awk -v fd="$fd" '
  { sub(/^[0-9]+ +/, "") }
  $0 ~ "^write\\(" fd "," { if (owed) bad = 1; owed = 1; writes++; next }
  $0 ~ "^fdatasync\\(" fd "\\) += 0" { if (owed) syncs++; owed = 0; next }
  /^write\(/ { if (owed) bad = 1 }
  END { print (bad || owed ? "unsynced" : "synced"), writes, syncs }' "$trace")
[[ $verdict == "synced 2 2" ]] || fail "the sheet's appends are $verdict: $(grep -v '^[0-9]* *write(1,' "$trace")"
echo "PASS"
