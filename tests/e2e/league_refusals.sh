# A league file that is no league is refused at the start: one line on
# standard error naming the file, the line and the key, exit status 2, nothing
# on standard output, no question asked and the sheet as it was; the same for
# the standings.
set -u
program=${1:?usage: league_refusals.sh /path/to/tenvale}

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'started,lane,game,bowler,f1,f2,f3,f4,f5,f6,f7,f8,f9,f10,score,balls\r\n' >"$work/sheet.csv"
cp "$work/sheet.csv" "$work/sheet.before"

# A file, then the refusal's words after "tenvale: the league file 'FILE', ".
cases=(
  $'name = "T"\n[handicap]\nbasis = 220\npercent = 120\n'
  "line 4, key 'handicap.percent': 120 is not from 0 to 100"
  $'name = "T"\n[[bowler]]\nname = "Al"\n'
  "line 3, key 'bowler.name': 'Al' is not 3 to 16 columns wide"
  $'name = "T"\nbasis = 220\n'
  "line 2, key 'basis': not a key a league has"
  $'[handicap]\nbasis = 220\n'
  "line 1, key 'name': missing"
  $'name = "T"\n[[bowler]]\nname = "\\u001b]0;owned-by-a-title\\u0007"\n'
  "line 3, key 'bowler.name': '\\x1B]0;owned-by-a-title\\x07' is not 3 to 16 columns wide"
)
for ((i = 0; i < ${#cases[@]}; i += 2)); do
  printf '%s' "${cases[i]}" >"$work/league.toml"
  for arguments in "--league $work/league.toml --sheet $work/sheet.csv" "--league=$work/league.toml" \
    "--standings $work/sheet.csv --league $work/league.toml"; do
    # shellcheck disable=SC2086
    printf '1\nAnn\n' | "$program" $arguments >"$work/out" 2>"$work/err"
    status=$?
    [[ $status == 2 ]] || fail "$arguments: exit status $status for ${cases[i]}"
    [[ -s $work/out ]] && fail "$arguments: wrote to standard output: $(head -c 200 "$work/out")"
    want="tenvale: the league file '$work/league.toml', ${cases[i + 1]}"
    [[ $(cat "$work/err") == "$want" ]] || fail "$arguments: '$(cat "$work/err")', not '$want'"
    cmp -s "$work/sheet.csv" "$work/sheet.before" || fail "$arguments: the sheet changed"
  done
done

# Not TOML at all: its line, and no byte of the file's acts on the terminal.
printf 'name = "T"\n\x1b[2J = 1\n' >"$work/league.toml"
"$program" --league "$work/league.toml" </dev/null >"$work/out" 2>"$work/err"
status=$?
[[ $status == 2 ]] || fail "bad TOML: exit status $status"
grep -q "^tenvale: the league file '$work/league.toml', line 2: not TOML: " "$work/err" ||
  fail "bad TOML: $(cat -v "$work/err")"
LC_ALL=C grep -q $'[\x01-\x09\x0b-\x1f\x7f]' "$work/err" && fail "bad TOML: a control byte in $(cat -v "$work/err")"
[[ $(wc -l <"$work/err") == 1 ]] || fail "bad TOML: not one line: $(cat -v "$work/err")"

"$program" --league "$work/missing.toml" </dev/null >"$work/out" 2>"$work/err"
status=$?
[[ $status == 2 ]] || fail "missing file: exit status $status"
[[ $(cat "$work/err") == "tenvale: the league file '$work/missing.toml' cannot be read: No such file or directory" ]] ||
  fail "missing file: $(cat "$work/err")"
# A sheet of the older header has no handicap column: refused for a league,
# never rewritten; without the league it plays on as before.
printf 'name = "T"\n' >"$work/league.toml"
printf '1\nAnn\n' | "$program" --league "$work/league.toml" --sheet "$work/sheet.csv" >"$work/out" 2>"$work/err"
status=$?
[[ $status == 2 ]] || fail "older sheet: exit status $status"
[[ -s $work/out ]] && fail "older sheet: wrote to standard output"
[[ $(cat "$work/err") == "tenvale: the score sheet '$work/sheet.csv' is refused for a league: its header is the older one, without the handicap column; it is never rewritten, so name a new file" ]] ||
  fail "older sheet: $(cat "$work/err")"
cmp -s "$work/sheet.csv" "$work/sheet.before" || fail "older sheet: the sheet changed"
"$program" --standings "$work/sheet.csv" --league "$work/league.toml" >"$work/out" 2>"$work/err" ||
  fail "older sheet: the standings refused it: $(cat "$work/err")"

# A name the registration takes, controls and all: the standings show it, and
# the league's name, without a control byte.
printf 'name = "\\u001b]0;T\\u0007"\n[[bowler]]\nname = "\\u001b[2JAnn"\naverage = 150\n' >"$work/league.toml"
"$program" --standings "$work/sheet.csv" --league "$work/league.toml" >"$work/out" 2>"$work/err"
status=$?
[[ $status == 0 ]] || fail "hostile names: exit status $status: $(cat -v "$work/err")"
LC_ALL=C grep -q $'[\x01-\x09\x0b-\x1f\x7f]' "$work/out" && fail "hostile names: a control byte in $(cat -v "$work/out")"
grep -q $'^\xEF\xBF\xBD\\[2JAnn ' "$work/out" || fail "hostile names: $(cat -v "$work/out")"
echo PASS
