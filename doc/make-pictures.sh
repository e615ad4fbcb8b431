#!/usr/bin/env bash
# Makes the README's pictures: the game in a real xterm on a virtual X display
# (Xvfb), fed a scripted game through a pipe, captured with ImageMagick.
#   doc/make-pictures.sh [path/to/tenvale]    (`make pictures` builds it first)
# Needs the Debian packages xvfb, xterm, imagemagick and fonts-dejavu-core.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$(realpath "${1:-$here/../build/play/tenvale}")
for tool in Xvfb xterm import convert; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: make pictures installs it" >&2; exit 1; }
done

work=$(mktemp -d)
xvfb_pid=
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display itself and says which on the descriptor given.
Xvfb -displayfd 3 -screen 0 1400x1000x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=:$(cat "$work/display")

source "$here/picture_game.bash"

# frames N: the registration, then the first N frames of both players.
frames() {
  local last=$1 frame
  printf '2\nAnn\nBob\n'
  for ((frame = 0; frame < last; ++frame)); do
    pins_of "${ann[frame]}"
    pins_of "${bob[frame]}"
  done
}

# shoot NAME ROWS INPUT: the game in an xterm of 84 x ROWS, fed INPUT and then
# left waiting at its next question, captured once it has drawn.
shoot() {
  local name=$1 rows=$2 input=$3
  xterm -geometry "84x$rows+0+0" -fa "DejaVu Sans Mono" -fs 13 -bg "#1d1f21" -fg "#d8d8d8" \
    -xrm 'XTerm*cursorBlink: false' -xrm 'XTerm*scrollBar: false' \
    -e sh -c '{ cat "$1"; touch "$2"; sleep 60; } | "$0"' "$program" "$input" "$work/fed" &
  local xterm_pid=$!
  for _ in $(seq 100); do [ -e "$work/fed" ] && break; sleep 0.1; done
  # The game draws each screen in one write once its input is there.
  sleep 2
  import -window "Tenvale Bowling!" "$work/$name.png"
  kill "$xterm_pid" 2>/dev/null || true
  wait "$xterm_pid" 2>/dev/null || true
  rm -f "$work/fed"
  convert "$work/$name.png" -strip "$here/$name.png"
  echo "wrote doc/$name.png"
}

# In progress: Ann's second ball of frame 6, after an 8 that is not on the board yet.
frames 5 >"$work/in-progress.txt"
shoot game-in-progress 34 "$work/in-progress.txt"

frames 10 >"$work/results.txt"
shoot results 34 "$work/results.txt"
