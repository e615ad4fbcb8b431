#!/usr/bin/env bash
# `cmake --install` of a build into a scratch prefix: the game in games/, its
# manual in the sixth section, the README, the pages and pictures it links
# (doc/*.md, doc/*.png) and the licence with the documentation, nothing else;
# and the installed game runs.
set -uo pipefail
build=${1:?usage: installed_files.sh BUILD_DIRECTORY SOURCE_DIRECTORY}
source=${2:?usage: installed_files.sh BUILD_DIRECTORY SOURCE_DIRECTORY}
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null || { echo "FAIL: cmake --install"; exit 1; }
pages=$(cd "$source/doc" && ls -- *.md *.png | sed 's|^|share/doc/tenvale/doc/|')
expected=$(printf '%s\n' games/tenvale share/doc/tenvale/LICENSE share/doc/tenvale/README.md \
  "$pages" share/man/man6/tenvale.6 | sort)
installed=$(cd "$prefix" && find . -type f | sed 's|^\./||' | sort)
if [ "$installed" != "$expected" ]; then
  echo "FAIL: installed files:"
  echo "$installed"
  exit 1
fi
[ -x "$prefix/games/tenvale" ] || { echo "FAIL: games/tenvale is not executable"; exit 1; }
permissions=$(cd "$prefix" && find . -mindepth 1 -type d -printf '%m %p\n' | grep -v '^755 ')
[ -z "$permissions" ] || { echo "FAIL: directories not 755: $permissions"; exit 1; }
"$prefix/games/tenvale" --version | grep -q '^tenvale ' || { echo "FAIL: the installed game does not run"; exit 1; }
printf '1\nAnn\n' | "$prefix/games/tenvale" | grep -q -F 'The winner for this game is Ann' ||
  { echo "FAIL: the installed game does not play"; exit 1; }
echo "installed: $(echo "$installed" | tr '\n' ' ')"
