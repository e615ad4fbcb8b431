#!/usr/bin/env bash
# The highlight measured where it is seen: xterm on a virtual display, in the
# background colour given (white, xterm's default, unless told otherwise), the
# program at its first ball; the colour of the current player's name on the
# screen against the background, and their contrast ratio.
#   bench/highlight_contrast.sh build/bench/tenvale [background]
# Needs Xvfb, xterm, xdotool and ImageMagick.
set -euo pipefail
program=$(realpath "${1:?usage: highlight_contrast.sh path/to/tenvale [background]}")
background=${2:-white}
for tool in Xvfb xterm xdotool convert; do
  command -v "$tool" >/dev/null || { echo "$tool is needed" >&2; exit 1; }
done

work=$(mktemp -d)
display=:$((100 + $$ % 400))
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
xterm_pid=""
cleanup() {
  [[ -n $xterm_pid ]] && kill "$xterm_pid" 2>/dev/null
  kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

# The default bitmap font: 6 x 13 pixels a cell, a border of 2.
xterm -bg "$background" -fg black -geometry 84x46+0+0 -e env LC_ALL=C.UTF-8 "$program" &
xterm_pid=$!
window=""
for _ in $(seq 50); do
  window=$(xdotool search --pid "$xterm_pid" 2>/dev/null | head -n 1) && [[ -n $window ]] && break
  sleep 0.1
done
[[ -n $window ]] || { echo "xterm did not start" >&2; exit 1; }
sleep 1
# Keys as from the keyboard: xterm answers no colour query once it takes
# synthetic events.
xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
xdotool type --delay 30 $'1\rAnn\r'
sleep 1
import -window root "$work/screen.png"
[[ -n ${KEEP_SCREEN:-} ]] && cp "$work/screen.png" "$KEEP_SCREEN"

# The cells of "Ann" on the board: row 3, columns 15 to 17.
cell_width=6 cell_height=13 border=2
x=$((border + 15 * cell_width)) y=$((border + 3 * cell_height))
convert "$work/screen.png" -crop "$((3 * cell_width))x${cell_height}+$x+$y" -format %c histogram:info:- |
  sort -rn >"$work/colours"
read -r bg_r bg_g bg_b < <(sed -n '1s/.*(\([0-9]*\),\([0-9]*\),\([0-9]*\)).*/\1 \2 \3/p' "$work/colours")
read -r fg_r fg_g fg_b < <(sed -n '2s/.*(\([0-9]*\),\([0-9]*\),\([0-9]*\)).*/\1 \2 \3/p' "$work/colours")
awk -v br="$bg_r" -v bgg="$bg_g" -v bb="$bg_b" -v fr="$fg_r" -v fgg="$fg_g" -v fb="$fg_b" '
  function channel(c) { c /= 255; return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ^ 2.4 }
  function luminance(r, g, b) { return 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b) }
  BEGIN {
    l1 = luminance(br, bgg, bb); l2 = luminance(fr, fgg, fb)
    hi = l1 > l2 ? l1 : l2; lo = l1 > l2 ? l2 : l1
    printf "background #%02x%02x%02x, highlight #%02x%02x%02x, contrast %.2f : 1\n", br, bgg, bb, fr, fgg, fb, (hi + 0.05) / (lo + 0.05)
  }'
