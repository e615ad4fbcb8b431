# --lane N numbers this machine's lane: the board's "Lane: N" and the lane of
# every row in the sheet; without it, lane 1 as before.
set -u
program=${1:?usage: sheet_lane.sh /path/to/tenvale}
source "$(dirname "$0")/support/sheet_run.bash"
require_python

for lane in "" "--lane 7" "--lane=12" "--lane 99"; do
  number=${lane//[^0-9]/}
  number=${number:-1}
  sheet="$work/lane-$number.csv"
  # shellcheck disable=SC2086
  { game_lines 2 Ann Bob "${kFrames[@]}"; echo same; game_lines 2 Ann Bob "${kFrames[@]}" | tail -n +4; echo no; } |
    "$program" $lane --sheet "$sheet" >"$work/out" 2>&1 ||
    fail "'$lane': exit status $?"
  [[ $(grep -c "| Lane: $number, Game: " "$work/out") -gt 0 ]] || fail "'$lane': the board does not show lane $number"
  grep -q "Lane: [0-9]*, Game: " <(grep -v "Lane: $number, Game: " "$work/out") && fail "'$lane': another lane on the board"
  lanes=$(python3 -c 'import csv, sys; print(" ".join(r[1] for r in list(csv.reader(open(sys.argv[1], encoding="utf-8")))[1:]))' "$sheet")
  [[ $lanes == "$number $number $number $number" ]] || fail "'$lane': the rows' lanes are '$lanes'"
done
finish
