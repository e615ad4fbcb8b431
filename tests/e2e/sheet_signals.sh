# A signal through a pipe: at the play-again question the game whose results
# are shown is written before the program ends, with 128 + the signal's number
# as before; in the middle of a game, or after "undo" there took a ball back,
# nothing is. A game written at "same" is written once.
set -u
program=${1:?usage: sheet_signals.sh /path/to/tenvale}
source "$(dirname "$0")/support/sheet_run.bash"
require_python
if under_wine; then
  # Wine's processes take no POSIX signals as a Windows program's own: its
  # interrupts have a test of their own.
  echo "SKIP: POSIX signals through a pipe"
  exit 77
fi
# Ctrl-\ leaves no core behind.
ulimit -c 0

declare -A STATUS=([INT]=130 [TERM]=143 [HUP]=129 [QUIT]=131)
kQuestion="Would you like to play again?"

# run_until CASE TEXT COUNT: starts the program on a FIFO held open, types the
# case's lines, and waits until its output holds TEXT COUNT times.
run_until() {
  local name=$1 text=$2 count=$3 deadline=$((SECONDS + 20))
  mkfifo "$work/$name.in"
  # A background job starts with SIGINT and SIGQUIT ignored; a user's run has them.
  env --default-signal=INT,QUIT "$program" --sheet "$work/$name.csv" <"$work/$name.in" \
    >"$work/$name.out" 2>&1 &
  pid=$!
  exec 3>"$work/$name.in"
  cat "$work/$name.lines" >&3
  until (($(grep -oF -- "$text" "$work/$name.out" | wc -l) >= count)); do
    if ((SECONDS >= deadline)); then
      fail "$name: '$text' never showed $count times"
      break
    fi
    sleep 0.02
  done
  # The question shows only once its game is owed to the sheet.
}

# end_by SIGNAL: the signal, then the program's status.
end_by() {
  kill "-$1" "$pid"
  { wait "$pid"; } 2>/dev/null
  status=$?
  exec 3>&-
}

for signal in "${!STATUS[@]}"; do
  # At the play-again question: the game's row.
  game_lines 1 Ann "${kFrames[@]}" >"$work/again-$signal.lines"
  run_until "again-$signal" "$kQuestion" 1
  end_by "$signal"
  [[ $status == "${STATUS[$signal]}" ]] || fail "$signal at the question: exit status $status"
  [[ $(rows_of "$work/again-$signal.csv" | cut -f1-3) == $'1\tAnn\t141' ]] ||
    fail "$signal at the question: the rows are $(rows_of "$work/again-$signal.csv")"

  # In the middle of a game: no row.
  game_lines 1 Ann "${kFrames[@]:0:5}" >"$work/mid-$signal.lines"
  run_until "mid-$signal" "How many pins" 7
  end_by "$signal"
  [[ $status == "${STATUS[$signal]}" ]] || fail "$signal mid-game: exit status $status"
  [[ ! -s "$work/mid-$signal.csv" ]] || fail "$signal mid-game: the sheet holds $(cat "$work/mid-$signal.csv")"
done

# undo at the question takes the last ball back: the game is in play again.
{
  game_lines 1 Ann "${kFrames[@]}"
  echo undo
} >"$work/undo.lines"
run_until undo "$kQuestion" 1
until grep -q "How many pins.*$kQuestion.*How many pins" <(tr -d '\n' <"$work/undo.out"); do sleep 0.02; done
end_by TERM
[[ $status == 143 ]] || fail "undo then SIGTERM: exit status $status"
[[ ! -s "$work/undo.csv" ]] || fail "undo then SIGTERM: the sheet holds $(cat "$work/undo.csv")"

# "same", then a signal at the second game's question: each game once.
{
  game_lines 1 Ann "${kFrames[@]}"
  echo same
  for frame in "${kFrames[@]}"; do printf '%s\n' $frame; done
} >"$work/same.lines"
run_until same "$kQuestion" 2
end_by INT
[[ $status == 130 ]] || fail "same then Ctrl-C: exit status $status"
[[ $(rows_of "$work/same.csv" | cut -f1-3) == $'1\tAnn\t141\n2\tAnn\t141' ]] ||
  fail "same then Ctrl-C: the rows are $(rows_of "$work/same.csv")"

# A disk full all the while (the file size limit, set from outside), then
# SIGTERM at the second game's question: both games named on standard error
# with their rows, as at any other end; the status the signal's.
if command -v prlimit >/dev/null; then
  mkfifo "$work/full.in"
  # Through pipes: the size limit holds for every file the program writes.
  exec 5> >(exec cat >"$work/full.out") 6> >(exec cat >"$work/full.err")
  "$program" --sheet "$work/full.csv" <"$work/full.in" >&5 2>&6 &
  pid=$!
  exec 5>&- 6>&-
  prlimit --pid "$pid" --fsize=1:
  exec 3>"$work/full.in"
  { game_lines 1 Ann "${kFrames[@]}"; echo same; game_lines 1 Ann "${kFrames[@]}" | tail -n +3; } >&3
  deadline=$((SECONDS + 20))
  until (($(grep -oF -- "$kQuestion" "$work/full.out" | wc -l) >= 2)); do
    ((SECONDS < deadline)) || { fail "full: the second question never showed"; break; }
    sleep 0.02
  done
  end_by TERM
  # And the readers of its output.
  wait
  [[ $status == 143 ]] || fail "full then SIGTERM: exit status $status"
  grep -qF "games 1 and 2 could not be written" "$work/full.err" ||
    fail "full then SIGTERM: standard error says $(head -c 300 "$work/full.err")"
  [[ $(grep -c ',Ann,' "$work/full.err") == 2 ]] ||
    fail "full then SIGTERM: the rows are not on standard error: $(cat "$work/full.err")"
else
  echo "SKIP (no prlimit): a full disk then a signal"
fi

finish
