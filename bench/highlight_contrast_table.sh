#!/usr/bin/env bash
# The highlight's contrast on the palettes it is held to, learned (the keys
# typed in xterm, which answers the background query; the answers piped in,
# asked through /dev/tty; inside tmux with its passthrough allowed) and not
# learned (inside tmux as it comes), from xterm's pixels: a Markdown table.
#   bench/highlight_contrast_table.sh build/bench/tenvale
set -euo pipefail
program=${1:?usage: highlight_contrast_table.sh path/to/tenvale}
here=$(dirname "$0")
PALETTES=(
  "xterm white|white|black"
  "xterm black|black|white"
  "GNOME light|#ffffff|#171421"
  "GNOME dark|#171421|#d0cfcc"
  "Solarized light|#fdf6e3|#657b83"
  "Solarized dark|#002b36|#839496"
  "foot|#111111|#dcdccc"
  "kitty|#000000|#dddddd"
  "mid grey|#808080|#000000"
)
echo "| palette | how | background | text | highlight | highlight : background | highlight : text |"
echo "|---|---|---|---|---|---|---|"
for palette in "${PALETTES[@]}"; do
  IFS='|' read -r name background text <<<"$palette"
  for how in typed piped tmux tmux-passthrough; do
    line=$(bash "$here/highlight_contrast.sh" "$program" "$background" "$text" "$how" 2>/dev/null | tail -n 1)
    [[ $line =~ background\ (#[0-9a-f]+),\ text\ (#[0-9a-f]+),\ highlight\ (#[0-9a-f]+),\ highlight\ :\ background\ ([0-9.]+),\ highlight\ :\ text\ ([0-9.]+) ]] ||
      { echo "| $name | $how | (no reading: $line) |"; continue; }
    echo "| $name | $how | ${BASH_REMATCH[1]} | ${BASH_REMATCH[2]} | ${BASH_REMATCH[3]} | ${BASH_REMATCH[4]} | ${BASH_REMATCH[5]} |"
  done
done
