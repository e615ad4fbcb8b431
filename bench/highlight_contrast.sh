#!/usr/bin/env bash
# The highlight measured where it is seen: xterm on a virtual display, in the
# background and text colours given (xterm's own white and black unless told
# otherwise), the program at its first ball; the colours of the current
# player's name and of the plain text on the screen, read from the pixels,
# against the background and against each other.
#   bench/highlight_contrast.sh build/bench/tenvale [background [text [how]]]
# how: "typed" (the keys typed in xterm: the background is asked and learned),
# "piped" (the answers piped in, only standard output the terminal) or "tmux"
# (inside tmux in that xterm; "tmux-passthrough" with tmux's allow-passthrough
# on). Needs Xvfb, xterm, xdotool and ImageMagick.
# bench/highlight_contrast_table.sh runs it over the palettes of the table.
set -euo pipefail
program=$(realpath "${1:?usage: highlight_contrast.sh path/to/tenvale [background [text [how]]]}")
background=${2:-white}
text=${3:-black}
how=${4:-typed}
for tool in Xvfb xterm xdotool convert; do
  command -v "$tool" >/dev/null || { echo "$tool is needed" >&2; exit 1; }
done
[[ $how != tmux* ]] || command -v tmux >/dev/null || { echo "tmux is needed" >&2; exit 1; }

work=$(mktemp -d)
display=:$((100 + ($$ + RANDOM) % 400))
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
xterm_pid=""
socket="highlight-contrast-$$"
cleanup() {
  [[ -n $xterm_pid ]] && kill "$xterm_pid" 2>/dev/null
  [[ $how == tmux* ]] && tmux -L "$socket" kill-server 2>/dev/null
  kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

# What runs in xterm. Piped: the answers, then an input kept open, so that the
# game waits at the first ball.
case $how in
  typed) command=(env LC_ALL=C.UTF-8 "$program") ;;
  piped) command=(sh -c '(printf "1\nAnn\n"; sleep 60) | env LC_ALL=C.UTF-8 "$0"' "$program") ;;
  tmux) command=(tmux -L "$socket" -f /dev/null new-session env LC_ALL=C.UTF-8 "$program") ;;
  tmux-passthrough)
    echo 'set -g allow-passthrough on' >"$work/tmux.conf"
    command=(tmux -L "$socket" -f "$work/tmux.conf" new-session env LC_ALL=C.UTF-8 "$program")
    ;;
  *) echo "how: typed, piped, tmux or tmux-passthrough" >&2; exit 1 ;;
esac
# The default bitmap font: 6 x 13 pixels a cell, a border of 2.
env -u COLORTERM -u COLORFGBG -u TMUX xterm -bg "$background" -fg "$text" -geometry 84x46+0+0 \
  -e "${command[@]}" &
xterm_pid=$!
window=""
for _ in $(seq 50); do
  window=$(xdotool search --pid "$xterm_pid" 2>/dev/null | head -n 1) && [[ -n $window ]] && break
  sleep 0.1
done
[[ -n $window ]] || { echo "xterm did not start" >&2; exit 1; }
sleep 1
if [[ $how != piped ]]; then
  # Keys as from the keyboard: xterm answers no colour query once it takes
  # synthetic events.
  xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
  xdotool type --delay 30 $'1\rAnn\r'
fi
sleep 1.5
import -window root "$work/screen.png"
[[ -n ${KEEP_SCREEN:-} ]] && cp "$work/screen.png" "$KEEP_SCREEN"

cell_width=6 cell_height=13 border=2
# The two commonest colours of `columns` cells from column $2 of row $3: the
# background, then the ink.
colours_of() {
  local columns=$1 x=$((border + $2 * cell_width)) y=$((border + $3 * cell_height))
  convert "$work/screen.png" -crop "$((columns * cell_width))x${cell_height}+$x+$y" -format %c histogram:info:- |
    sort -rn | sed -n '1,2s/.*(\([0-9]*\),\([0-9]*\),\([0-9]*\)[,)].*/\1 \2 \3/p' | tr '\n' ' '
  echo
}
# "Ann" on the board: row 3, columns 15 to 17; the plain text: "Lane" on row 1.
read -r bg_r bg_g bg_b hi_r hi_g hi_b < <(colours_of 3 15 3)
read -r _ _ _ tx_r tx_g tx_b < <(colours_of 4 2 1)
awk -v how="$how" -v br="$bg_r" -v bgg="$bg_g" -v bb="$bg_b" -v hr="$hi_r" -v hg="$hi_g" -v hb="$hi_b" \
  -v tr="$tx_r" -v tg="$tx_g" -v tb="$tx_b" '
  function channel(c) { c /= 255; return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ^ 2.4 }
  function luminance(r, g, b) { return 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b) }
  function contrast(a, b) { return a > b ? (a + 0.05) / (b + 0.05) : (b + 0.05) / (a + 0.05) }
  BEGIN {
    lb = luminance(br, bgg, bb); lh = luminance(hr, hg, hb); lt = luminance(tr, tg, tb)
    printf "%s: background #%02x%02x%02x, text #%02x%02x%02x, highlight #%02x%02x%02x, highlight : background %.2f, highlight : text %.2f\n",
      how, br, bgg, bb, tr, tg, tb, hr, hg, hb, contrast(lh, lb), contrast(lh, lt)
  }'
