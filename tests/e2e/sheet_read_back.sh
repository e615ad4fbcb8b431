# The score sheet read back by Python's csv module: every field as written,
# for names with commas, quotes, formula starts, emoji and combining marks;
# each frame's notation and the score worked out again from the balls, for a
# game of every kind of frame and for every game of the fuzz corpus.
set -u
program=${1:?usage: sheet_read_back.sh /path/to/tenvale}
source "$(dirname "$0")/support/sheet_run.bash"
require_python
corpus="$(dirname "$0")/../../fuzz/corpus"

names1=('Smith,Jr' 'Say"Hi"' '=HYPERLINK("x")' '-Bob' '+Ann' '@Cat')
names2=('Zoë😀😀' $'Zoe\xcc\x81y' "'=x" "O'Neil")
# A name in another script, as Windows passes it through its wide command line.
sheet="$work/Liga-Ğü-山田.csv"
{
  game_lines 6 "${names1[@]}" "${kFrames[@]}"
  echo y
  game_lines 4 "${names2[@]}" "${kFrames[@]}"
  echo n
} | "$program" --sheet "$sheet" >"$work/out" 2>"$work/err"
status=$?
[[ $status == 0 ]] || fail "exit status $status: $(head -c 300 "$work/err")"
[[ -s $work/err ]] && fail "wrote to standard error: $(head -c 300 "$work/err")"
head -c 3 "$sheet" | grep -q -a $'^\xef\xbb\xbf' && fail "the sheet starts with a byte-order mark"
[[ $(head -n 1 "$sheet") == "$kSheetHeader"$'\r' ]] || fail "the first line is not the header with CRLF"
rows_of "$sheet" >"$work/rows"
expected=$(
  for name in "${names1[@]}"; do printf '1\t%s\t%s\n' "$name" $kFramesScore; done
  for name in "${names2[@]}"; do printf '2\t%s\t%s\n' "$name" $kFramesScore; done
)
[[ $(cut -f1-3 "$work/rows") == "$expected" ]] || {
  fail "the rows read back are not the games typed"
  diff <(echo "$expected") <(cut -f1-3 "$work/rows")
}
# One started time a night, and each registration a night of its own.
[[ $(cut -f4 "$work/rows" | sort -u | wc -l) -le 2 ]] || fail "more started times than nights"
[[ $(grep -c $'^1\t' "$work/rows") == 6 ]] || fail "game 1 has not six rows"
grep -q -F ',X,7/,-/,F/,9-,F7,X,3F,5/,XXX,141,10 7 3 0 10 F 10 9 0 F 7 10 3 F 5 5 10 10 10' "$sheet" ||
  fail "the frames are not written as a paper sheet writes them: $(sed -n 2p "$sheet")"
grep -q -F "\"'=HYPERLINK(\"\"x\"\")\"" "$sheet" || fail "the formula's name is not guarded and quoted"

# The offset of the local time, in a zone a half hour off and one three
# quarters off; the Windows build takes its zone from Wine's own settings.
if ! under_wine; then
  for zone in America/St_Johns Asia/Kathmandu; do
    [[ -e /usr/share/zoneinfo/$zone ]] || continue
    rm -f "$work/zone.csv"
    game_lines 1 Ann "${kFrames[@]}" | TZ=$zone "$program" --sheet "$work/zone.csv" >/dev/null 2>&1
    offset=$(TZ=$zone date +%:z)
    started=$(rows_of "$work/zone.csv" | cut -f4)
    [[ $started == *"$offset" ]] || fail "in $zone the started time is $started, the offset $offset"
  done
fi

# Every game of the fuzz corpus that was played to its end; under Wine a sample.
step=1
under_wine && step=25
count=0
for input in "$corpus"/*; do
  count=$((count + 1))
  ((count % step == 0)) || continue
  timeout 20 "$program" --sheet "$work/corpus.csv" <"$input" >/dev/null 2>"$work/err"
  status=$?
  [[ $status == 0 ]] || fail "corpus $(basename "$input"): exit status $status $(head -c 200 "$work/err")"
done
rows_of "$work/corpus.csv" >"$work/corpus-rows"
echo "corpus: $(wc -l <"$work/corpus-rows") rows re-scored from $((count / step)) inputs"
[[ -s $work/corpus-rows ]] || fail "the corpus wrote no rows"
finish
