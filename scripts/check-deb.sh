#!/usr/bin/env bash
# Holds the package that `make deb` built to what Debian expects: its file
# list, lintian with no error and no warning, the manual lint-clean, every link
# of the README and its pages resolving inside the package, and the binary
# unpacked into a scratch root playing a piped game to its end.
set -euo pipefail
cd "$(dirname "$0")/.."

shopt -s nullglob
packages=(build/deb/tenvale_*_*.deb)
if [ ${#packages[@]} -ne 1 ]; then
  echo "FAIL: expected one package in build/deb, found ${#packages[@]}: ${packages[*]}" >&2
  exit 1
fi
package=${packages[0]}
echo "== $package"
dpkg-deb -c "$package"

echo "== lintian"
# Lintian's notice about running as root is no finding of the package.
report=$(lintian --fail-on error,warning "$package" 2>&1 | grep -v 'running with root privileges' || true)
echo "${report:-(nothing to report)}"
lintian --fail-on error,warning "$package" >/dev/null 2>&1 || { echo "FAIL: lintian" >&2; exit 1; }

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$package" "$root"

echo "== the manual"
manual_report=$(zcat "$root/usr/share/man/man6/tenvale.6.gz" | mandoc -T lint -W warning 2>&1 || true)
[ -z "$manual_report" ] || { echo "FAIL: mandoc: $manual_report" >&2; exit 1; }
echo "lint clean"

echo "== the links of the documentation"
python3 scripts/check-links.py "$root/usr/share/doc/tenvale"

echo "== the licence"
# The copyright file carries LICENSE's terms word for word: the paragraph of
# the second "License: Expat", its lines indented and its blank lines dots.
copyright=$root/usr/share/doc/tenvale/copyright
terms=$(awk '/^License: Expat$/ { ++found; next } found == 2 { sub(/^ /, ""); if ($0 == ".") $0 = ""; print }' "$copyright")
[ "$terms" = "$(tail -n +5 LICENSE)" ] || { echo "FAIL: the copyright file's terms are not LICENSE's" >&2; exit 1; }
grep -q -x -F "Copyright: 2026 The Tenvale Bowling authors" "$copyright" || { echo "FAIL: no copyright notice" >&2; exit 1; }
echo "the MIT (Expat) terms of LICENSE, The Tenvale Bowling authors"

echo "== a piped game with the unpacked binary"
game=$(mktemp)
{
  printf '2\nAnn\nBob\n'
  for ((ball = 0; ball < 40; ++ball)); do echo 3; done
  echo no
} >"$game"
status=0
"$root/usr/games/tenvale" <"$game" >"$root/transcript" 2>"$root/errors" || status=$?
rm -f "$game"
[ "$status" -eq 0 ] || { echo "FAIL: exit status $status" >&2; exit 1; }
[ ! -s "$root/errors" ] || { echo "FAIL: standard error: $(cat "$root/errors")" >&2; exit 1; }
grep -q -F " The game resulted in a tie between Ann and Bob with 60 points!" "$root/transcript" ||
  { echo "FAIL: the game did not reach its results" >&2; exit 1; }
grep -q -F " The team scored a total of 120 points." "$root/transcript" ||
  { echo "FAIL: no team total" >&2; exit 1; }
echo "played to the end: a tie at 60, the team 120, exit status 0"
