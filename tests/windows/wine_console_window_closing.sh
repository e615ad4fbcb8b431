#!/usr/bin/env bash
# The Windows build in a console window of its own, as Explorer starts it: at
# the run's end it waits for a key before its window closes (a Shift alone is
# no key), and it never waits in a console window a shell shares. Wine makes
# such a window on an X display (Xvfb) with wineconsole, inside a Wine desktop;
# the keys go to it with xdotool. The window closes when its program ends.
set -u
WINE_PROGRAM=${1:?usage: wine_console_window_closing.sh tenvale-wine}
build=$(dirname "$(realpath "$WINE_PROGRAM")")
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
export WINEPREFIX=$build/wineprefix WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml='
wine=$(sed -n "s/^exec .\([^']*\)' .*/\1/p" "$WINE_PROGRAM")
game=$(winepath -w "$build/tenvale.exe" 2>/dev/null || echo "Z:${build//\//\\}\\tenvale.exe")
WAIT_SECONDS=${WINE_WAIT_SECONDS:-30}
TITLE='^Tenvale Bowling!$'

work=$(mktemp -d)
xvfb=
desktop=
cleanup() {
  [[ -n $desktop ]] && kill "$desktop" 2>/dev/null
  [[ -n $xvfb ]] && kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Xvfb picks a free display itself and says which on the descriptor given.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
deadline=$((SECONDS + WAIT_SECONDS))
until [[ -s $work/display ]]; do
  ((SECONDS < deadline)) || fail "Xvfb gave no display"
  sleep 0.05
done
export DISPLAY=:$(cat "$work/display")

windows_named() { xdotool search --onlyvisible --name "$1" 2>/dev/null; }
wait_for_window() {
  local name=$1 window deadline=$((SECONDS + WAIT_SECONDS))
  until window=$(windows_named "$name" | head -n 1) && [[ -n $window ]]; do
    running || fail "$2: the window closed"
    ((SECONDS < deadline)) || fail "$2: no window named '$name'"
    sleep 0.05
  done
  echo "$window"
}
wait_for_no_window() {
  local deadline=$((SECONDS + WAIT_SECONDS))
  while [[ -n $(windows_named "$1") ]]; do
    ((SECONDS < deadline)) || fail "$2"
    sleep 0.05
  done
}
# The Wine desktop ends with its last window, the console's.
running() { kill -0 "$desktop" 2>/dev/null; }
wait_for_close() {
  local deadline=$((SECONDS + WAIT_SECONDS))
  while running; do
    ((SECONDS < deadline)) || fail "$1"
    sleep 0.05
  done
}

# play WAY COMMAND...: a game of one, all gutter balls, typed into the window
# the command opens, answered no (then TYPED_AFTER, if set); the game's row
# goes to WAY.csv.
play() {
  local way=$1 window keys
  shift
  sheet=$(winepath -w "$work/$way.csv" 2>/dev/null || echo "Z:${work//\//\\}\\$way.csv")
  "$wine" explorer "/desktop=$way,900x700" wineconsole "$@" --sheet "$sheet" \
    </dev/null >/dev/null 2>&1 &
  desktop=$!
  window=$(wait_for_window "$TITLE" "$way") || exit 1
  xdotool windowfocus "$window" 2>/dev/null
  keys=$(printf '1\rAnn\r'; for ((ball = 0; ball < 20; ++ball)); do printf '0\r'; done; printf 'n\r%s' "${TYPED_AFTER:-}")
  xdotool type --delay 20 "$keys"
  # The game's row is written once the last question is answered.
  deadline=$((SECONDS + WAIT_SECONDS))
  until grep -q ',Ann,' "$work/$way.csv" 2>/dev/null; do
    ((SECONDS < deadline)) || fail "$way: the game never ended"
    sleep 0.05
  done
}

# Alone in its console: the run ends (the console's own title back), and the
# window stays until a key other than a modifier.
play alone "$game"
# Lowercase: the window's own title is the program's path.
wait_for_no_window "$TITLE" "alone: the game's title stayed after the run"
window=$(wait_for_window 'tenvale\.exe' alone) || exit 1
sleep 1
running || fail "alone: the window closed without waiting for a key"
xdotool windowfocus "$window" 2>/dev/null
xdotool key shift
sleep 1
running || fail "alone: Shift closed the window"
xdotool key space
wait_for_close "alone: a key did not close the window"

# A key typed with the last answer, before the closing line shows, is not the
# key that closes the window: the bowlers have not seen the results yet.
TYPED_AFTER=x play typed-ahead "$game"
wait_for_no_window "$TITLE" "typed-ahead: the game's title stayed after the run"
window=$(wait_for_window 'tenvale\.exe' typed-ahead) || exit 1
sleep 1
running || fail "typed-ahead: a key typed before the closing line closed the window"
xdotool windowfocus "$window" 2>/dev/null
xdotool key space
wait_for_close "typed-ahead: a key did not close the window"

# From a shell sharing the console: the window closes as the run ends.
play shell cmd /c "$game"
wait_for_close "shell: the run waited for a key in a console a shell shares"
echo "PASS"
