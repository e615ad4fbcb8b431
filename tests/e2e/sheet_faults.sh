# What may happen to a run with a score sheet: the end of input or Ctrl-C in
# the middle of a game (no row), "undo" at the play-again question (one row a
# bowler, the mended game's), and a disk that is full for a while (status 1
# and the games named while it stays full, also when Ctrl-C ends the run; every
# row, in order, once there is room again; never half a row).
set -u
program=${1:?usage: sheet_faults.sh /path/to/tenvale}
source "$(dirname "$0")/support/sheet_run.bash"
require_python

# The end of input in the middle of game 2: game 1's rows only.
{
  game_lines 1 Ann "${kFrames[@]}"
  echo y
  game_lines 1 Bob "10" "10" "10"
} | "$program" --sheet "$work/ended.csv" >/dev/null 2>"$work/err"
status=$?
[[ $status == 0 ]] || fail "end of input: exit status $status"
[[ $(rows_of "$work/ended.csv" | cut -f1-3) == $'1\tAnn\t141' ]] ||
  fail "end of input mid-game: the rows are $(rows_of "$work/ended.csv")"

# The end of input at the play-again question: the game is final.
game_lines 1 Ann "${kFrames[@]}" | "$program" --sheet "$work/at-question.csv" >/dev/null 2>&1
[[ $(rows_of "$work/at-question.csv" | cut -f1-3) == $'1\tAnn\t141' ]] ||
  fail "end of input at the play-again question: the rows are $(rows_of "$work/at-question.csv")"

# Standard output and standard error closed: the screens and messages go
# nowhere, and never into the sheet, which opens before the console does.
game_lines 1 Ann "${kFrames[@]}" | "$program" --sheet "$work/closed.csv" >&- 2>&-
status=$?
[[ $status == 0 ]] || fail "standard output closed: exit status $status"
[[ $(rows_of "$work/closed.csv" | cut -f1-3) == $'1\tAnn\t141' ]] ||
  fail "standard output closed: the rows are $(rows_of "$work/closed.csv")"
[[ $(wc -l <"$work/closed.csv") == 2 ]] || fail "standard output closed: the sheet holds $(head -c 300 "$work/closed.csv")"

# undo at the play-again question: the last ball again, then one row a bowler.
{
  game_lines 2 Ann Bob "${kFrames[@]:0:9}"
  printf '%s\n' 10 10 10 10 10 9 undo 10 n
} | "$program" --sheet "$work/undo.csv" >/dev/null 2>&1
[[ $(rows_of "$work/undo.csv" | cut -f1-3) == $'1\tAnn\t141\n1\tBob\t141' ]] ||
  fail "undo at the play-again question: the rows are $(rows_of "$work/undo.csv")"

# Ctrl-C in the middle of game 2, the program waiting on a pipe that stays open.
# Started as a job of its own: a script's background command ignores SIGINT.
mkfifo "$work/keys"
set -m
"$program" --sheet "$work/interrupted.csv" <"$work/keys" >"$work/out" 2>/dev/null &
pid=$!
set +m
exec 3>"$work/keys"
{
  game_lines 1 Ann "${kFrames[@]}"
  echo y
  game_lines 1 Bob "10" "10"
} >&3
for ((wait = 0; wait < 200; ++wait)); do
  # Ann's 19 balls, then Bob's first two and the question for his third.
  [[ $(grep -a -o 'How many pins' "$work/out" | wc -l) -ge 22 ]] && break
  sleep 0.05
done
kill -INT "$pid"
wait "$pid"
status=$?
exec 3>&-
# Wine ends the Windows program its own way on a SIGINT from outside; the
# console's Ctrl-C under Wine is the tmux scripts' concern.
under_wine || [[ $status == 130 ]] || fail "Ctrl-C: exit status $status, expected 130"
[[ $(rows_of "$work/interrupted.csv" | cut -f1-3) == $'1\tAnn\t141' ]] ||
  fail "Ctrl-C mid-game: the rows are $(rows_of "$work/interrupted.csv")"

# A full disk, two ways. The file size limit of the process (ulimit -f),
# set and raised from outside (prlimit), with room for part of a row: what got
# in is taken back. And where a file system can be mounted, a tmpfs full from
# the start: the system's own "No space left on device".

# wait_for_count N: until the program has put its N-th count question.
wait_for_count() {
  for ((wait = 0; wait < 400; ++wait)); do
    [[ $(grep -a -o 'number of players' "$work/full-out" 2>/dev/null | wc -l) -ge $1 ]] && return
    sleep 0.05
  done
  fail "the program never asked for game $1"
}

# full_run SHEET FULL ROOM: three games through a pipe kept open; FULL is run
# before game 2's rows go, ROOM before game 3's.
full_run() {
  local sheet=$1 make_full=$2 make_room=$3
  rm -f "$work/full-out" "$work/keys"
  mkfifo "$work/keys"
  # Through a pipe: the size limit holds for every file the program writes.
  "$program" --sheet "$sheet" <"$work/keys" > >(cat >"$work/full-out") 2> >(cat >"$work/full-err") &
  pid=$!
  exec 3>"$work/keys"
  { game_lines 2 Ann Bob "${kFrames[@]}"; echo y; } >&3
  wait_for_count 2
  before=$(checksum "$sheet")
  $make_full
  { game_lines 2 Cat Dan "${kFrames[@]}"; echo y; } >&3
  wait_for_count 3
  [[ $(checksum "$sheet") == "$before" ]] || fail "$sheet: the failed write changed the sheet"
  $make_room
  { game_lines 1 Eve "${kFrames[@]}"; echo n; } >&3
  exec 3>&-
  wait "$pid"
  full_status=$?
  # And the readers of its output (bash waits for the last substitution).
  wait
  full_sheet=$sheet
  full_rows=$(rows_of "$sheet" | cut -f1-2 | tr '\t\n' ' ')
}

# expect_full_run NAME STATUS ROWS [MESSAGE]
expect_full_run() {
  [[ $full_status == "$2" ]] || fail "$1: exit status $full_status, expected $2"
  [[ $full_rows == "$3" ]] || fail "$1: the rows are $full_rows, expected $3"
  if [[ -n ${4:-} ]]; then
    head -n 1 "$work/full-err" | grep -q -F -- "$4" || fail "$1: the message is $(head -n 1 "$work/full-err")"
    echo "$1: $(head -n 1 "$work/full-err")"
    # The games not written follow as CSV under the header: pasted into the
    # sheet (the header too when it is empty), they make it whole.
    [[ $(sed -n 2p "$work/full-err") == "$kSheetHeader"$'\r' ]] ||
      fail "$1: the second line is not the header: $(sed -n 2p "$work/full-err")"
    cp "$full_sheet" "$work/pasted.csv"
    if [[ -s $full_sheet ]]; then
      tail -n +3 "$work/full-err" >>"$work/pasted.csv"
    else
      tail -n +2 "$work/full-err" >>"$work/pasted.csv"
    fi
    pasted=$(rows_of "$work/pasted.csv" | cut -f1-2 | tr '\t\n' ' ')
    [[ $pasted == "1 Ann 1 Bob 2 Cat 2 Dan 3 Eve " ]] || fail "$1: with the rows pasted, the sheet holds $pasted"
    "$program" --standings "$work/pasted.csv" >/dev/null || fail "$1: the pasted sheet is refused"
  else
    [[ -s $work/full-err ]] && fail "$1: $(cat "$work/full-err")"
  fi
}

no_room() { :; }
if under_wine; then
  echo "SKIP (Wine): the file size limit, a POSIX signal's matter"
elif command -v prlimit >/dev/null; then
  # The soft limit only: raising a hard one takes a privilege.
  limit_full() { prlimit --pid "$pid" --fsize=$(($(stat -c %s "$work/limit.csv") + 100)):; }
  limit_room() { prlimit --pid "$pid" --fsize=unlimited:; }
  rm -f "$work/limit.csv"
  full_run "$work/limit.csv" limit_full limit_room
  expect_full_run "size limit, then room" 0 "1 Ann 1 Bob 2 Cat 2 Dan 3 Eve "
  rm -f "$work/limit.csv"
  full_run "$work/limit.csv" limit_full no_room
  expect_full_run "size limit to the end" 1 "1 Ann 1 Bob " \
    "games 2 and 3 could not be written to the score sheet '$work/limit.csv': File too large"
else
  echo "SKIP (no prlimit): the file size limit"
fi

# Ctrl-C in the middle of game 2 while game 1 waits to be written (a size
# limit of 0: no row fits): game 1 is named with its rows, the status is Ctrl-C's.
if under_wine; then
  echo "SKIP (Wine): the file size limit, a POSIX signal's matter"
else
  rm -f "$work/keys"
  mkfifo "$work/keys"
  set -m
  # Through pipes: the limit holds for every file the program writes.
  bash -c 'ulimit -f 0 && exec "$0" --sheet "$1"' "$program" "$work/pending.csv" \
    <"$work/keys" > >(cat >"$work/pending-out") 2> >(cat >"$work/pending-err") &
  pid=$!
  set +m
  exec 3>"$work/keys"
  {
    game_lines 1 Ann "${kFrames[@]}"
    echo y
    game_lines 1 Bob "10" "10"
  } >&3
  for ((wait = 0; wait < 200; ++wait)); do
    [[ $(grep -a -o 'How many pins' "$work/pending-out" 2>/dev/null | wc -l) -ge 22 ]] && break
    sleep 0.05
  done
  kill -INT "$pid"
  wait "$pid"
  status=$?
  exec 3>&-
  # The reader of standard error may still be writing what it read.
  for ((wait = 0; wait < 100; ++wait)); do
    grep -q -F ",1,Ann," "$work/pending-err" 2>/dev/null && break
    sleep 0.05
  done
  [[ $status == 130 ]] || fail "Ctrl-C with game 1 unwritten: exit status $status, expected 130"
  grep -q -F "game 1 could not be written to the score sheet" "$work/pending-err" &&
    grep -q -F ",1,Ann," "$work/pending-err" ||
    fail "Ctrl-C with game 1 unwritten: standard error says $(head -c 300 "$work/pending-err")"
fi

disk=$work/disk
mkdir "$disk"
if mount -t tmpfs -o size=64k tenvale-sheet "$disk" 2>/dev/null; then
  trap 'umount "$disk"; rm -rf "$work"' EXIT
  fill() { head -c 1M /dev/zero >"$disk/filler" 2>/dev/null; }
  nothing() { :; }
  room() { rm -f "$disk/filler"; }
  # Full before the first game: each game waits for the next one's write.
  fill
  full_run "$disk/full.csv" nothing room
  expect_full_run "full disk, then room" 0 "1 Ann 1 Bob 2 Cat 2 Dan 3 Eve "
  rm -f "$disk/full.csv"
  fill
  full_run "$disk/full.csv" nothing nothing
  expect_full_run "full disk to the end" 1 "" \
    "games 1, 2 and 3 could not be written to the score sheet '$disk/full.csv': No space left on device"
  room
else
  echo "SKIP (no tmpfs can be mounted here): the full disk"
fi
finish
