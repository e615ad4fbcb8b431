#!/usr/bin/env bash
# Makes the README's picture of the Windows build: tenvale.exe in a console
# window of Wine's (wineconsole, in a Wine desktop on a virtual X display),
# the keys typed as a player types them, the window captured with ImageMagick.
#   doc/make-windows-picture.sh [path/to/tenvale.exe]   (`make windows-picture`)
# Needs the Debian packages wine64, xvfb, xdotool and imagemagick. Wine runs in
# a prefix of its own, build/windows-picture/wineprefix, stopped at the end.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$(realpath "${1:-$here/../build/windows/tenvale.exe}")
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver
for tool in Xvfb xdotool import convert "$wine" "$wineserver"; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: make windows-picture installs it" >&2; exit 1; }
done

export WINEPREFIX=$here/../build/windows-picture/wineprefix WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml='
mkdir -p "$WINEPREFIX"
work=$(mktemp -d)
xvfb_pid=
cleanup() {
  "$wineserver" --kill 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display itself and says which on the descriptor given.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
DISPLAY=:$(cat "$work/display")
export DISPLAY

# The server for the prefix first, kept until the end, out of the way of this
# script's output.
"$wineserver" -p </dev/null >/dev/null 2>&1
"$wine" wineboot --init </dev/null >/dev/null 2>&1

source "$here/picture_game.bash"
# The registration and the first five frames of both players: the board at
# Ann's sixth.
keys() {
  local frame
  printf '2\nAnn\nBob\n'
  for ((frame = 0; frame < 5; ++frame)); do
    pins_of "${ann[frame]}"
    pins_of "${bob[frame]}"
  done
}

# A desktop of Wine's, where Wine draws the window's frame and title as
# Windows does, large enough for the console of two players (84 x 34).
"$wine" explorer /desktop=tenvale,700x580 wineconsole "$program" </dev/null >/dev/null 2>&1 &
window=""
for _ in $(seq 100); do
  window=$(xdotool search --onlyvisible --name '^Tenvale Bowling!$' 2>/dev/null | head -n 1) && [ -n "$window" ] && break
  sleep 0.2
done
[ -n "$window" ] || { echo "the console window did not open" >&2; exit 1; }
sleep 1
xdotool windowfocus "$window" 2>/dev/null || true
xdotool type --delay 40 "$(keys | tr '\n' '\r')"
# The game draws each screen once its answer is taken.
sleep 3
import -window "$window" "$work/windows-game.png"
convert "$work/windows-game.png" -strip "$here/windows-game.png"
echo "wrote doc/windows-game.png"
