# kill -9 at random moments in 200 runs appending to one sheet: whatever
# moment the kill lands on, the sheet reads whole (every row checked) and the
# rows before the run are as they were.
set -u
program=${1:?usage: sheet_killed_appends.sh /path/to/tenvale}
source "$(dirname "$0")/support/sheet_run.bash"
kRuns=200
under_wine && kRuns=20

{
  for ((game = 1; game <= 20; ++game)); do
    game_lines 2 Ann Bob "${kFrames[@]}"
    echo y
  done
  echo n
} >"$work/night"
sheet="$work/league.csv"
RANDOM=24
killed_mid_run=0
for ((run = 1; run <= kRuns; ++run)); do
  cp "$sheet" "$work/before.csv" 2>/dev/null || : >"$work/before.csv"
  "$program" --sheet "$sheet" <"$work/night" >/dev/null 2>&1 &
  pid=$!
  sleep "0.00$((RANDOM % 10))"
  kill -9 "$pid" 2>/dev/null && killed_mid_run=$((killed_mid_run + 1))
  wait "$pid" 2>/dev/null
  [[ -e $sheet ]] || continue
  "$program" --standings "$sheet" >/dev/null 2>"$work/err" || {
    fail "run $run: the sheet does not read: $(cat "$work/err")"
    break
  }
  cmp -s -n "$(stat -c %s "$work/before.csv")" "$sheet" "$work/before.csv" || {
    fail "run $run: the earlier rows changed"
    break
  }
done
echo "$kRuns runs, $killed_mid_run killed before their end; $(($(wc -l <"$sheet") - 1)) rows, all read"
finish
