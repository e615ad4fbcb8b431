# Scripts as other editors save them: with a UTF-8 byte-order mark (Notepad's
# "UTF-8 with BOM") and in UTF-16LE with CR LF line ends (Windows PowerShell's
# `>`) play the same game as the plain script, byte for byte; a mark anywhere
# but at the start is part of the text.
set -u
program=${1:?usage: scripts_from_editors.sh /path/to/tenvale}
command -v iconv >/dev/null || { echo "SKIP: iconv is missing"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Two players, a name of two-byte letters and one beyond U+FFFF, a strike, a
# spare and a refused answer in the first frames, then a no.
{
  printf '2\nZo\xc3\xab\nB\xf0\x9f\x8e\xb3b\n10\n7\n3\n11\n4\n5\n'
  for ((ball = 0; ball < 32; ++ball)); do echo 2; done
  echo no
} >"$work/plain"
{ printf '\xef\xbb\xbf'; cat "$work/plain"; } >"$work/utf8-bom"
{ printf '\xff\xfe'; sed 's/$/\r/' "$work/plain" | iconv -f UTF-8 -t UTF-16LE; } >"$work/utf16le"

run() {
  local status=0
  LC_ALL=C.UTF-8 "$program" <"$work/$1" >"$work/$1.out" 2>"$work/$1.err" || status=$?
  [[ $status == 0 ]] || fail "$1: exit status $status"
  [[ -s $work/$1.err ]] && fail "$1: standard error: $(head -c 300 "$work/$1.err")"
  return 0
}

run plain
grep -q -F " The winner for this game is " "$work/plain.out" || fail "plain: no results"
grep -q -F "B"$'\xf0\x9f\x8e\xb3'"b" "$work/plain.out" || fail "plain: the emoji name is not shown"
for script in utf8-bom utf16le; do
  run "$script"
  cmp -s "$work/plain.out" "$work/$script.out" || fail "$script: the game differs from the plain script's"
done

# A mark after the start is no mark: it makes the first answer no number.
{ printf '\xef\xbb\xbf\xef\xbb\xbf'; cat "$work/plain"; } >"$work/two-marks"
run two-marks
cmp -s "$work/plain.out" "$work/two-marks.out" && fail "two marks: the second one was skipped too"
echo "PASS"
