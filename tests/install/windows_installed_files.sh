#!/usr/bin/env bash
# `cmake --install` of the Windows build into a scratch prefix: the Windows
# layout, tenvale.exe, README.md (the one for Windows), tenvale.html (the
# manual) and LICENSE side by side at the prefix and nothing else; and the
# installed program answers under Wine.
set -uo pipefail
build=${1:?usage: windows_installed_files.sh BUILD_DIRECTORY WINE}
wine=${2:?usage: windows_installed_files.sh BUILD_DIRECTORY WINE}
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null || { echo "FAIL: cmake --install"; exit 1; }
installed=$(cd "$prefix" && find . -mindepth 1 | sed 's|^\./||' | sort)
if [ "$installed" != $'LICENSE\nREADME.md\ntenvale.exe\ntenvale.html' ]; then
  echo "FAIL: installed:"
  echo "$installed"
  exit 1
fi
"$wine" "$prefix/tenvale.exe" --version | grep -q '^tenvale (Tenvale Bowling) ' ||
  { echo "FAIL: the installed program does not answer"; exit 1; }
echo "installed: $(echo "$installed" | tr '\n' ' ')"
