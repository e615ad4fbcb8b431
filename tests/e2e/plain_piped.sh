#!/usr/bin/env bash
# The game with --plain through a pipe: a thousand random runs (sixty under
# Wine) with fouls, undo, same, the sheet's marks, score and refusals, checked
# line by line against a scorer of its own; and the same scripts with and
# without --plain leave the same score sheet, but for the start time and the
# night's identity.
set -uo pipefail
program=${1:?usage: plain_piped.sh /path/to/tenvale}
here=$(dirname "$0")
command -v python3 >/dev/null || { echo "SKIP: python3 is missing"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# Under Wine each run starts a Windows process: fewer runs, the same checks.
runs=1000
[[ ${TENVALE_SYSTEM:-} == windows ]] && runs=60
python3 "$here/support/plain_check.py" "$program" "$runs" 29 "$work/failed" || failures=$((failures + 1))

# The sheet's columns but those two.
sheet_without_times() {
  python3 -c '
import csv, sys
rows = list(csv.reader(open(sys.argv[1], newline=""))) or [[]]
drop = [i for i, name in enumerate(rows[0]) if name in ("started", "night")]
for row in rows:
    print(",".join(v for i, v in enumerate(row) if i not in drop))' "$1"
}

scripts=(
  $'2\nAnn\nBob\n7 2 x f / 3 - undo 4 x x 8 1 score 3 4 x 9 / x x 6 3 0 0 x x x x 7 / 5\nsame\nx x x x x x x x x x x x x x x x x x x x x x x x\nn\n'
  $'1\nCyd\nf f - - 0 10 x / 5 5 f 3 9 / undo 1 x x x 3 / x\ny\n3\nDee\nEve\nFay\n'
)
mkdir -p "$work/scripts"
for index in "${!scripts[@]}"; do printf '%s' "${scripts[$index]}" >"$work/scripts/given-$index"; done
# And random nights, as the check above plays them.
python3 "$here/support/plain_check.py" --write-scripts "$work/scripts" "$((runs / 25))" 31
sheets=0
for script in "$work"/scripts/*; do
  rm -f "$work/board.csv" "$work/plain.csv"
  "$program" --sheet "$work/board.csv" <"$script" >/dev/null 2>&1
  "$program" --plain --sheet "$work/plain.csv" <"$script" >/dev/null 2>&1
  [[ -s $work/board.csv ]] && sheets=$((sheets + 1))
  [[ $script == */given-* && ! -s $work/board.csv ]] && { echo "FAIL: $script wrote no sheet"; failures=$((failures + 1)); }
  if [[ -e $work/board.csv || -e $work/plain.csv ]] &&
    ! cmp -s <(sheet_without_times "$work/board.csv") <(sheet_without_times "$work/plain.csv"); then
    echo "FAIL: $(basename "$script") leaves another sheet with --plain"
    diff <(sheet_without_times "$work/board.csv") <(sheet_without_times "$work/plain.csv") | head
    failures=$((failures + 1))
  fi
done

# A league match and a league night: the same sheet as the board leaves; in
# the match the lane's bowlers are said before its first question and again
# whenever an answer (an absence, its undo, a substitute) changes them, and
# the board's marks (s) and (a) are said in words.
cat >"$work/match.toml" <<'TOML'
name = "Tuesday"
games = 2
team_size = 2
[handicap]
basis = 220
percent = 90
[[bowler]]
name = "Ann"
average = 150
[[bowler]]
name = "Bob"
average = 180
[[bowler]]
name = "Dee"
average = 140
[[bowler]]
name = "Eve"
average = 165
[[team]]
name = "Tigers"
bowlers = ["Ann", "Bob"]
[[team]]
name = "Lions"
bowlers = ["Dee", "Eve"]
TOML
sed '/^\[\[team\]\]/,$d' "$work/match.toml" >"$work/night.toml"
games=$(for ((ball = 0; ball < 30; ++ball)); do echo "4 4"; done)
match_script=$'Bob\nundo\nBob\nEve\nnone\nZed\nnone\n'"$games"$'\nsame\n'"$games"$'\nn\n'
night_script=$'2\nAnn\nBob\n'"$(for ((ball = 0; ball < 20; ++ball)); do echo "4 4"; done)"$'\nsame\nx 7 2\nn\n'
for kind in match night; do
  options=(--league "$work/$kind.toml")
  [[ $kind == match ]] && options+=(--teams Tigers,Lions)
  script=${kind}_script
  rm -f "$work/board.csv" "$work/plain.csv"
  "$program" "${options[@]}" --sheet "$work/board.csv" <<<"${!script}" >/dev/null 2>&1
  "$program" "${options[@]}" --plain --sheet "$work/plain.csv" <<<"${!script}" >"$work/$kind.txt" 2>&1
  if [[ ! -s $work/board.csv ]] ||
    ! cmp -s <(sheet_without_times "$work/board.csv") <(sheet_without_times "$work/plain.csv"); then
    echo "FAIL: the league $kind leaves another sheet with --plain"
    failures=$((failures + 1))
  fi
done
expected=(
  "On the lane, in turn: Ann, Dee, Bob and Eve."
  "Please enter an absent bowler, or none: Bob"
  "On the lane, in turn: Ann, Dee and Eve."
  "Please enter an absent bowler, or none: undo"
  "On the lane, in turn: Ann, Dee, Bob and Eve."
  "Please enter an absent bowler, or none: Bob"
  "On the lane, in turn: Ann, Dee and Eve."
  "Please enter an absent bowler, or none: Eve"
  "On the lane, in turn: Ann and Dee."
  "Please enter an absent bowler, or none: none"
  "Please enter a substitute for Bob, or none: Zed"
  "On the lane, in turn: Ann, Dee and Zed."
  "Please enter a substitute for Eve, or none: none"
  "Game 1, lane 1, bowling in turn: Ann, Dee and Zed."
)
mapfile -t said < <(sed -n '2,15p' "$work/match.txt")
if [[ ${said[*]} != "${expected[*]}" ]]; then
  echo "FAIL: the match's lineup is said otherwise:"
  diff <(printf '%s\n' "${expected[@]}") <(printf '%s\n' "${said[@]}")
  failures=$((failures + 1))
fi
for line in "Zed, substitute: 80, handicap 0, with it 80. Series with handicap 160." \
  "Eve, absent: 155, handicap 49, with it 204. Series with handicap 408."; do
  grep -q -x -F "$line" "$work/match.txt" || { echo "FAIL: the match's results lack: $line"; failures=$((failures + 1)); }
done
if grep -q -F -e "(s)" -e "(a)" "$work/match.txt"; then
  echo "FAIL: a mark of the board in the match's lines"
  failures=$((failures + 1))
fi

((failures == 0)) || { echo "$failures check(s) failed"; exit 1; }
echo "plain transcripts as they should be; $sheets sheets alike with and without --plain"
