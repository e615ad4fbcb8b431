# Sheets back from spreadsheets: the program's sheet opened and saved again by
# LibreOffice (headless) as CSV, with and without every text cell quoted and
# with ";" between fields, and with a byte-order mark as Excel's "CSV UTF-8"
# adds: each gives the same standings, and a game appended to it goes in the
# file's own form (its separator, line end and quotes), the start untouched.
set -u
program=${1:?usage: sheet_spreadsheets.sh /path/to/tenvale}
source "$(dirname "$0")/support/sheet_run.bash"
if ! command -v soffice >/dev/null; then
  echo "SKIP: soffice is missing (Debian package libreoffice-calc-nogui)"
  exit 77
fi
if under_wine; then
  echo "SKIP (Wine): the sheets' bytes are the same on both systems"
  exit 77
fi

sheet="$work/season.csv"
{
  game_lines 3 'Smith,Jo' 'Zoë' "O'Neil" "${kFrames[@]}"
  echo y
  game_lines 2 Ann '=Bob' 10 10 10 10 10 10 10 10 10 "10 10 10"
  echo n
} | "$program" --sheet "$sheet" --lane 3 >/dev/null 2>"$work/err" || fail "the night: $(cat "$work/err")"
"$program" --standings "$sheet" >"$work/standings" || fail "the program's own sheet is refused"

# Every column as text, as the manual says to open the sheet.
text_columns=$(for ((column = 1; column <= 22; ++column)); do printf '%d/2/' $column; done)
text_columns=${text_columns%/}
# save_as FOLDER SEPARATOR QUOTE-ALL: the sheet opened and saved again.
save_as() {
  mkdir -p "$work/$1"
  timeout 120 soffice -env:UserInstallation=file://"$work/profile" --headless \
    --infilter="Text - txt - csv (StarCalc):44,34,76,1,$text_columns" \
    --convert-to "csv:Text - txt - csv (StarCalc):$2,34,76,1,,0,$3,true" \
    --outdir "$work/$1" "$sheet" >"$work/soffice.log" 2>&1 ||
    fail "soffice: $(tail -n 3 "$work/soffice.log")"
  [[ -s $work/$1/season.csv ]] || fail "soffice wrote nothing to $1: $(tail -n 3 "$work/soffice.log")"
}
started=$(date +%s.%N)
save_as plain 44 false
save_as quoted 44 true
save_as semicolons 59 false
seconds=$(echo "$(date +%s.%N) - $started" | bc 2>/dev/null || echo "?")
echo "LibreOffice: three saves in $seconds s"
printf '\xEF\xBB\xBF' >"$work/marked.csv"
cat "$sheet" >>"$work/marked.csv"
sed 's/\r$//' "$sheet" >"$work/lf.csv"

# appended FILE SEPARATOR LINE-END QUOTE: a game appended, in the file's form.
appended() {
  local file=$1 separator=$2 line_end=$3 quote=$4 before_size start
  cp "$file" "$work/before.csv"
  before_size=$(stat -c %s "$file")
  { game_lines 1 Cat "${kFrames[@]}"; echo n; } | "$program" --sheet "$file" >/dev/null 2>"$work/err" ||
    fail "$file: the game was not appended: $(cat "$work/err")"
  cmp -s -n "$before_size" "$file" "$work/before.csv" || fail "$file: the earlier bytes changed"
  tail -c +$((before_size + 1)) "$file" >"$work/new-row"
  [[ $(head -c $((${#quote} + 2)) "$work/new-row") == "${quote}20" ]] ||
    fail "$file: the new row starts $(head -c 20 "$work/new-row")"
  grep -q -F "${quote}${separator}1${separator}1${separator}${quote}Cat${quote}${separator}" "$work/new-row" ||
    fail "$file: the new row is not in the file's form: $(cat -A "$work/new-row")"
  [[ $(tail -c ${#line_end} "$work/new-row" | od -An -tx1) == $(printf '%s' "$line_end" | od -An -tx1) ]] ||
    fail "$file: the new row's line end: $(cat -A "$work/new-row")"
  [[ $line_end == $'\n' ]] && grep -q $'\r' "$work/new-row" && fail "$file: a CR in a file of LF line ends"
  "$program" --standings "$file" >"$work/after" 2>"$work/err" || fail "$file, appended to: $(cat "$work/err")"
  grep -q -E '^Cat +1 +141 ' "$work/after" || fail "$file: the appended game is not in the standings"
}

for file in plain/season.csv quoted/season.csv semicolons/season.csv marked.csv lf.csv; do
  "$program" --standings "$work/$file" >"$work/other" 2>"$work/err" || fail "$file: $(cat "$work/err")"
  cmp -s "$work/standings" "$work/other" || {
    fail "$file: not the same standings"
    diff "$work/standings" "$work/other"
  }
  echo "$file: the same standings"
done
appended "$work/plain/season.csv" , $'\n' ''
appended "$work/quoted/season.csv" , $'\n' '"'
appended "$work/semicolons/season.csv" ';' $'\n' ''
appended "$work/marked.csv" , $'\r\n' ''
appended "$work/lf.csv" , $'\n' ''
[[ $(head -c 3 "$work/marked.csv") == $'\xEF\xBB\xBF' ]] || fail "the byte-order mark is gone"
# What LibreOffice saved keeps every field the program wrote.
grep -q -F '"Smith,Jo"' "$work/plain/season.csv" || fail "a name with a comma: $(grep Smith "$work/plain/season.csv")"
grep -q -F ";Smith,Jo;" "$work/semicolons/season.csv" || fail "a name with a comma, between semicolons"
grep -q -F "\"'=Bob\"" "$work/quoted/season.csv" || fail "the formula's guard: $(grep Bob "$work/quoted/season.csv" | head -1)"
finish
