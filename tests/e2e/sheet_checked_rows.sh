# Every row of a sheet is checked when it is read, by --standings and by
# --sheet before play: an edited row is refused with its file, line and
# column, exit 2, nothing printed and the file untouched. Nights are their
# identities: the high series is the best real night, as an independent
# scorer reckons it. Files that are not regular are refused at once.
set -u
program=${1:?usage: sheet_checked_rows.sh /path/to/tenvale}
source "$(dirname "$0")/support/sheet_run.bash"
require_python

# frame_lines COUNT FRAME...: a game of the same bowlers, after "same".
frame_lines() {
  local count=$1 frame name
  shift
  for frame in "$@"; do
    for ((name = 0; name < count; ++name)); do printf '%s\n' $frame; done
  done
}

# A night of two games for Ann and Bob on lane 7.
sheet="$work/league.csv"
{
  game_lines 2 Ann Bob "${kFrames[@]}"
  echo same
  frame_lines 2 10 10 10 10 10 10 10 10 10 "10 10 10"
  echo n
} | "$program" --sheet "$sheet" --lane 7 >/dev/null 2>"$work/err" || fail "the night: $(cat "$work/err")"
[[ $(head -n 1 "$sheet") == "$kSheetHeader"$'\r' ]] || fail "a new sheet's header: $(head -n 1 "$sheet")"
rows_of "$sheet" >"$work/rows"
[[ $(cut -f5 "$work/rows" | sort -u) == 7 ]] || fail "--lane 7: the lanes are $(cut -f5 "$work/rows" | sort -u)"
[[ $(cut -f6 "$work/rows" | sort -u | wc -l) == 1 ]] || fail "one night, one identity: $(cut -f6 "$work/rows")"

# expect_refused NAME FILE TEXT: both options refuse the sheet with TEXT, the
# file as it was.
expect_refused() {
  local name=$1 file=$2 text=$3 before
  before=$(checksum "$file")
  timeout 10 "$program" --standings "$file" >"$work/out" 2>"$work/err"
  local status=$?
  [[ $status == 2 ]] || fail "$name: --standings exit status $status"
  [[ -s $work/out ]] && fail "$name: --standings printed $(head -c 200 "$work/out")"
  grep -q -F -- "$(basename "$file")', $text" "$work/err" || fail "$name: --standings says $(cat "$work/err")"
  printf '%-22s %s' "$name" "$(cat "$work/err")"
  echo
  printf '1\nAnn\n' | timeout 10 "$program" --sheet "$file" >"$work/out" 2>"$work/err"
  status=$?
  [[ $status == 2 ]] || fail "$name: --sheet exit status $status"
  [[ -s $work/out ]] && fail "$name: --sheet played: $(head -c 200 "$work/out")"
  grep -q -F -- "$(basename "$file")' is refused: $text" "$work/err" || fail "$name: --sheet says $(cat "$work/err")"
  [[ $(checksum "$file") == "$before" ]] || fail "$name: the file changed"
}

# edit NAME LINE FROM TO TEXT: the sheet with the first match of the
# expression FROM on LINE made TO.
edit() {
  local name=$1 line=$2 from=$3 to=$4 text=$5
  FROM=$from TO=$to LINE=$line python3 - "$sheet" "$work/$name.csv" <<'PYTHON'
import os, re, sys
data = open(sys.argv[1], "rb").read().split(b"\r\n")
line = int(os.environ["LINE"]) - 1
from_, to = os.environb[b"FROM"], os.environb[b"TO"]
edited = re.sub(from_, lambda _: to, data[line], count=1)
if edited == data[line]:
    raise SystemExit("no %r on line %d: %r" % (from_, line + 1, data[line]))
data[line] = edited
open(sys.argv[2], "wb").write(b"\r\n".join(data))
PYTHON
  expect_refused "$name" "$work/$name.csv" "$text"
}

# Line 4 is Ann's second game, a perfect one.
edit score 4 ",300," ",301," "line 4, column score: not a number from 0 to 300"
edit score-moved 2 ",141," ",241," "line 2, column score: 241 where the balls give 141"
edit frame 2 ",X,7/," ",9/,7/," "line 2, column f1: '9/' where the balls give 'X'"
edit ball 2 ",10 7 3 " ",10 7 4 " "line 2, column balls: ball 3 (4) is more pins than were standing"
edit missing-ball 4 ",10 10 10 10 10 10 10 10 10 10 10 10," ",10 10 10 10 10 10 10 10 10 10 10," \
  "line 4, column balls: the balls end in frame 10"
edit three-balls 4 ",10 10 10 10 10 10 10 10 10 10 10 10," ",10 10 10," \
  "line 4, column balls: the balls end in frame 4"
edit lane-0 3 ",7,1," ",0,1," "line 3, column lane: not a number from 1 up"
edit bad-time 3 "T" " " "line 3, column started: not a time such as 2026-12-24T20:15:03+01:00"
edit no-night 5 ",[0-9a-f-]{36}," ",," "line 5, column night: no night"
edit latin-1 3 ",Bob," $',Zo\xEB,' "line 3, column bowler: not UTF-8: save it as CSV UTF-8"

# Not regular files: refused at once, never waited on.
mkfifo "$work/fifo.csv"
for file in "$work/fifo.csv" /dev/null; do
  timeout 5 "$program" --standings "$file" >/dev/null 2>"$work/err"
  status=$?
  [[ $status == 2 ]] || fail "--standings $file: exit status $status"
  grep -q -F "not a regular file" "$work/err" || fail "--standings $file: $(cat "$work/err")"
  printf '1\nAnn\n' | timeout 5 "$program" --sheet "$file" >/dev/null 2>"$work/err"
  status=$?
  [[ $status == 2 ]] || fail "--sheet $file: exit status $status"
  grep -q -F "not a regular file" "$work/err" || fail "--sheet $file: $(cat "$work/err")"
done
echo "a FIFO and a device: refused at once"

# standings_match SHEET: --standings as the independent scorer reckons them.
standings_match() {
  "$program" --standings "$1" >"$work/standings" 2>"$work/err" || fail "--standings $1: $(cat "$work/err")"
  tail -n +2 "$work/standings" | awk -v OFS='\t' '{print $1, $2, $3, $4, $5, $6}' >"$work/ours"
  rows_of --standings "$1" >"$work/theirs"
  diff "$work/theirs" "$work/ours" >/dev/null || {
    fail "$1: the standings are not the independent scorer's"
    diff "$work/theirs" "$work/ours"
  }
}

# Two nights that start in one second, on one lane and then on two: Sam's
# high series is his better night (300 + 300), never the two added up.
night_of() { # LANE SCORE-FRAMES...: a night of two games for Sam
  local lane=$1
  shift
  { game_lines 1 Sam "$@"; echo same; frame_lines 1 "$@"; echo n; } |
    "$program" --sheet "$work/nights-$lane_case.csv" --lane "$lane" >/dev/null 2>>"$work/err"
}
for lane_case in one two; do
  second_lane=1
  [[ $lane_case == two ]] && second_lane=2
  for attempt in 1 2 3 4 5; do
    rm -f "$work/nights-$lane_case.csv"
    night_of 1 10 10 10 10 10 10 10 10 10 "10 10 10" &
    night_of "$second_lane" "9 0" "9 0" "9 0" "9 0" "9 0" "9 0" "9 0" "9 0" "9 0" "9 0" &
    wait
    [[ $(rows_of "$work/nights-$lane_case.csv" | cut -f4 | sort -u | wc -l) == 1 ]] && break
  done
  [[ $(rows_of "$work/nights-$lane_case.csv" | cut -f6 | sort -u | wc -l) == 2 ]] ||
    fail "two nights on $lane_case lane(s): not two identities"
  standings_match "$work/nights-$lane_case.csv"
  grep -q -E '^Sam +4 +780 +195 +300 +600$' "$work/standings" ||
    fail "two nights in one second on $lane_case lane(s): $(cat "$work/standings")"
  echo "two nights in one second on $lane_case lane(s) ($attempt tries): $(tail -n 1 "$work/standings")"
done
standings_match "$sheet"

# Today's sheets, of the first format: read, and appended to in that format,
# their nights known by started time and lane.
old="$work/first-format.csv"
printf '%s\r\n' "$kFirstSheetHeader" \
  '2026-12-17T19:00:00+01:00,1,1,Ann,X,X,X,X,X,X,X,X,X,XXX,300,10 10 10 10 10 10 10 10 10 10 10 10' \
  '2026-12-17T19:00:00+01:00,2,1,Ann,9-,9-,9-,9-,9-,9-,9-,9-,9-,9-,90,9 0 9 0 9 0 9 0 9 0 9 0 9 0 9 0 9 0 9 0' >"$old"
cp "$old" "$work/first-before.csv"
{ game_lines 1 Bob "${kFrames[@]}"; echo n; } | "$program" --sheet "$old" --lane 4 >/dev/null 2>"$work/err" ||
  fail "a first-format sheet: $(cat "$work/err")"
cmp -s -n "$(stat -c %s "$work/first-before.csv")" "$old" "$work/first-before.csv" || fail "a first-format sheet: its rows changed"
[[ $(head -n 1 "$old") == "$kFirstSheetHeader"$'\r' ]] || fail "a first-format sheet: its header changed"
[[ $(tail -n 1 "$old" | tr -cd , | wc -c) == 15 ]] || fail "a first-format sheet: the new row is $(tail -n 1 "$old")"
[[ $(tail -n 1 "$old" | cut -d, -f2-4) == "4,1,Bob" ]] || fail "a first-format sheet: the new row is $(tail -n 1 "$old")"
standings_match "$old"
grep -q -E '^Ann +2 +390 +195 +300 +300$' "$work/standings" || fail "a first-format sheet's nights: $(cat "$work/standings")"
echo "a first-format sheet: appended in its format, $(grep -c . "$old") lines"
finish
