# Sixteen lanes append to one score sheet at once: one header, every row
# whole, none lost, each game's rows together and each lane's games in order.
set -u
program=${1:?usage: sheet_concurrent.sh /path/to/tenvale}
source "$(dirname "$0")/support/sheet_run.bash"
require_python
kLanes=16
kGames=10
under_wine && kGames=2

sheet="$work/league.csv"
for ((lane = 1; lane <= kLanes; ++lane)); do
  {
    for ((game = 1; game <= kGames; ++game)); do
      game_lines 2 "L${lane}a" "L${lane}b" "${kFrames[@]}"
      ((game < kGames)) && echo y
    done
    echo n
  } >"$work/lane$lane"
done
for ((lane = 1; lane <= kLanes; ++lane)); do
  "$program" --sheet "$sheet" <"$work/lane$lane" >/dev/null 2>"$work/err$lane" &
done
for ((lane = 1; lane <= kLanes; ++lane)); do
  wait -n || fail "a lane ended with status $?"
done
cat "$work"/err* | head -c 500
rows_of "$sheet" >"$work/rows"
[[ $(grep -c -x -F "$kSheetHeader"$'\r' "$sheet") == 1 ]] || fail "the header is not there exactly once"
rows=$(wc -l <"$work/rows")
[[ $rows == $((kLanes * kGames * 2)) ]] || fail "$rows rows, expected $((kLanes * kGames * 2))"
# Each game's two rows one after the other, each lane's games in order.
python3 - "$work/rows" "$kLanes" "$kGames" <<'PYTHON' || fail "the rows are not grouped by game"
import sys
rows = [line.rstrip("\n").split("\t") for line in open(sys.argv[1], encoding="utf-8")]
games_seen = {}
for index in range(0, len(rows), 2):
    first, second = rows[index], rows[index + 1]
    lane = first[1][1:-1]
    if second[1] != "L%sb" % lane or first[1] != "L%sa" % lane or first[0] != second[0]:
        sys.exit("rows %d and %d are not one game: %r %r" % (index + 2, index + 3, first, second))
    games_seen.setdefault(lane, []).append(int(first[0]))
for lane, games in games_seen.items():
    if games != list(range(1, int(sys.argv[3]) + 1)):
        sys.exit("lane %s wrote its games as %r" % (lane, games))
if len(games_seen) != int(sys.argv[2]):
    sys.exit("%d lanes wrote" % len(games_seen))
PYTHON
finish
