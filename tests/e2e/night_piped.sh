# A night of two games through a pipe: "same" asks nothing again, the series
# follows the trophy line by line, a blank line before the winner's; "yes"
# after it starts a night of its own, whose first game shows no series.
set -u
program=${1:?usage: night_piped.sh /path/to/tenvale}

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
count() { grep -c -F -- "$1" "$work/out"; }

{
  printf '%s\n' 2 Ann Bob
  for ((ball = 0; ball < 40; ++ball)); do echo 4; done
  echo Same
  for ((ball = 0; ball < 20; ++ball)); do echo 4 f; done
  echo yes
  printf '%s\n' 1 Cyd
  for ((ball = 0; ball < 20; ++ball)); do echo 1; done
  echo no
} | "$program" >"$work/out" 2>"$work/err"
status=$?
[[ $status == 0 ]] || fail "exit status $status"
[[ -s $work/err ]] && fail "wrote to standard error"

(($(count " Please enter the number of players (1-6): ") == 2)) || fail "same registered the bowlers again"
(($(count "Lane: 1, Game: 3 |") > 0)) || fail "no third game"
(($(count "Night's series: ") == 1)) || fail "the series shows other than once"

expected="           '--------'

Night's series: 2 games
Game   1   2 Total Avg
 Ann  80  40   120  60
 Bob  80  40   120  60

Best series: a tie between Ann and Bob with
120 points

 The game resulted in a tie between Ann and Bob with 40 points!"
text=$(sed 's/ *$//' "$work/out")
[[ $text == *"$expected"* ]] || fail "the series does not follow the trophy as expected"
echo PASS
