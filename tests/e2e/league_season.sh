# A season of a league of four teams: four nights of two matches, on one lane
# and on pairs of lanes sharing the sheet, with absent bowlers, a substitute,
# a team short of its places and a night cut short. The team and bowler
# standings are checked against the league's rules reckoned here from the
# balls typed.
set -u
program=${1:?usage: league_season.sh /path/to/tenvale}
if ! command -v python3 >/dev/null; then
  echo "SKIP: python3 is missing (Debian package python3)"
  exit 77
fi
exec python3 "$(dirname "$0")/support/league_season.py" "$program"
