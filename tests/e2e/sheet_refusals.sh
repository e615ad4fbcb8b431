# A score sheet that cannot be used is refused before play: one line on
# standard error naming the file and the reason, exit status 2, nothing on
# standard output (no game, the console untouched), the file as it was.
set -u
program=${1:?usage: sheet_refusals.sh /path/to/tenvale}
source "$(dirname "$0")/support/sheet_run.bash"

# expect_refused NAME FILE [RUNNER...]: the program, asked to play onto FILE,
# refuses it.
expect_refused() {
  local name=$1 file=$2
  shift 2
  local before=absent
  [[ -e $file ]] && before=$(checksum "$file" 2>/dev/null || echo unreadable)
  printf '1\nAnn\n' | "$@" "$program" --sheet "$file" >"$work/out" 2>"$work/err"
  local status=$?
  [[ $status == 2 ]] || fail "$name: exit status $status, expected 2"
  [[ -s $work/out ]] && fail "$name: wrote to standard output: $(head -c 200 "$work/out")"
  local lines
  lines=$(wc -l <"$work/err")
  [[ $lines == 1 ]] || fail "$name: $lines lines on standard error"
  grep -q -F -- "$(basename "$file")" "$work/err" || fail "$name: the message does not name the file: $(cat "$work/err")"
  local after=absent
  [[ -e $file ]] && after=$(checksum "$file" 2>/dev/null || echo unreadable)
  [[ $before == "$after" ]] || fail "$name: the file changed ($before, now $after)"
  printf '%-28s %s' "$name" "$(cat "$work/err")"
  echo
}

printf 'date,amount\r\n2026-12-01,12.50\r\n' >"$work/budget.csv"
expect_refused "foreign file" "$work/budget.csv"
grep -q -F "its first line is not the score sheet's header" "$work/err" || fail "foreign file: reason: $(cat "$work/err")"
printf '%s,extra\r\n' "$kSheetHeader" >"$work/wider.csv"
expect_refused "header with more" "$work/wider.csv"
head -c 1000 /dev/urandom >"$work/binary.csv"
expect_refused "binary file" "$work/binary.csv"
expect_refused "missing folder" "$work/no/such/league.csv"
[[ -e $work/no ]] && fail "missing folder: something was made"
mkdir "$work/folder"
expect_refused "a folder" "$work/folder"

# Permissions do not hold root back: those cases run as nobody.
as_user=()
if under_wine && [[ $(id -u) == 0 ]]; then
  # Wine will not run another user's prefix.
  echo "SKIP (Wine as root): read-only file, unwritable folder"
  as_user=(skip)
elif [[ $(id -u) == 0 ]]; then
  if command -v setpriv >/dev/null && setpriv --reuid=65534 --regid=65534 --clear-groups true 2>/dev/null &&
    setpriv --reuid=65534 --regid=65534 --clear-groups test -x "$program"; then
    as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups --)
  else
    echo "SKIP (as root, no other user to run as): read-only file, unwritable folder"
    as_user=(skip)
  fi
fi
if [[ ${as_user[0]:-} != skip ]]; then
  printf '%s\r\n' "$kSheetHeader" >"$work/read-only.csv"
  chmod 444 "$work/read-only.csv"
  expect_refused "read-only file" "$work/read-only.csv" "${as_user[@]}"
  mkdir "$work/locked"
  chmod 555 "$work/locked"
  expect_refused "unwritable folder" "$work/locked/league.csv" "${as_user[@]}"
  [[ -e $work/locked/league.csv ]] && fail "unwritable folder: the file was made"
fi

# The standings of a sheet that cannot be read: status 2, nothing printed.
expect_standings_refused() {
  local name=$1 file=$2 text=$3
  "$program" --standings "$file" >"$work/out" 2>"$work/err"
  local status=$?
  [[ $status == 2 ]] || fail "standings, $name: exit status $status, expected 2"
  [[ -s $work/out ]] && fail "standings, $name: printed $(head -c 200 "$work/out")"
  grep -q -F -- "$text" "$work/err" || fail "standings, $name: the message is $(cat "$work/err")"
  printf '%-28s %s\n' "standings, $name" "$(cat "$work/err")"
}
expect_standings_refused "missing file" "$work/none.csv" "none.csv' cannot be read"
printf '%s\r\n%s\r\n2026-12-24T20:15:03+01:00,1,1,Bob\r\n' "$kFirstSheetHeader" \
  '2026-12-24T20:15:03+01:00,1,1,Ann,X,X,X,X,X,X,X,X,X,XXX,300,10 10 10 10 10 10 10 10 10 10 10 10' \
  >"$work/short.csv"
expect_standings_refused "malformed row" "$work/short.csv" "short.csv', line 3: 4 fields"
expect_standings_refused "foreign file" "$work/budget.csv" "budget.csv', line 1: not the score sheet's header"
finish
