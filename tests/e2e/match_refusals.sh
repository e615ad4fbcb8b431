# A match that cannot be played is refused at the start with one line and
# exit status 2, before the console is touched and without a game: a team
# not in the league, two teams too many for one lane, a night already
# bowled, --teams without a league of teams.
set -u
program=${1:?usage: match_refusals.sh /path/to/tenvale}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

cat >"$work/league.toml" <<'TOML'
name = "Tuesday"
games = 1
team_size = 3
[[team]]
name = "Tigers"
bowlers = ["Ann", "Bob", "Cyd"]
[[team]]
name = "Lions"
bowlers = ["Dee", "Eve"]
TOML
cat >"$work/big.toml" <<'TOML'
name = "Fours"
team_size = 4
[[team]]
name = "Tigers"
bowlers = ["Ann"]
[[team]]
name = "Lions"
bowlers = ["Dee"]
TOML
echo 'name = "Bowlers"' >"$work/bowlers.toml"

# One game of the night, played through and written: five bowlers, 20 balls each.
game=$(printf 'none\n'; for ((i = 0; i < 100; ++i)); do echo 0; done; echo no)
"$program" --league "$work/league.toml" --teams Tigers,Lions --sheet "$work/s.csv" <<<"$game" >/dev/null ||
  fail "the night's one game was not played"

refused() {
  local want=$1
  shift
  local out status
  out=$("$program" "$@" </dev/null 2>"$work/err")
  status=$?
  [[ $status == 2 ]] || fail "$*: exit status $status"
  [[ -z $out ]] || fail "$*: wrote to standard output"
  [[ $(cat "$work/err") == "$want" ]] || fail "$*: said '$(cat "$work/err")', not '$want'"
}

refused "tenvale: the team 'Bears' is not in the league file" --league "$work/league.toml" --teams Tigers,Bears
refused "tenvale: Tigers and Lions need 8 places, more than a lane's 6: play them on a pair of lanes, each with --team" \
  --league "$work/big.toml" --teams Tigers,Lions
refused "tenvale: Tigers v Lions has bowled its 1 games today" \
  --league "$work/league.toml" --teams Tigers,Lions --sheet "$work/s.csv"
# A team's name from the command line reaches the terminal escaped.
refused "tenvale: the team 'Be\x1B[2Jars' is not in the league file" --league "$work/league.toml" \
  --teams "$(printf 'Tigers,Be\033[2Jars')"
refused "tenvale: --teams needs --league FILE, a league with teams" --league "$work/bowlers.toml" --teams Tigers,Lions
refused "tenvale: --teams needs --league FILE, a league with teams" --teams Tigers,Lions
# On a pair of lanes each lane has a team's places only: four fit.
"$program" --league "$work/big.toml" --teams Tigers,Lions --team Lions <<<"$game" >/dev/null ||
  fail "a pair of lanes' team of four was refused"

[[ $failures == 0 ]] || { echo "$failures check(s) failed"; exit 1; }
echo PASS
