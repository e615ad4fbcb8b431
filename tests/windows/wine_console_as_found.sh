#!/usr/bin/env bash
# The user's console as it was after a game under Wine in tmux, by a normal end
# and by Ctrl-C: console_probe (tests/windows/probe) readies its console as a
# user's, runs the game on it and reports each property (buffer, window,
# modes, code pages, colours, cursor, title, text) as "same" or "CHANGED". The
# 120 x 30 window is smaller than the game's console, so a normal end leaves the
# whole results in the buffer, which moves its window down as any output would.
set -u
WINE_PROGRAM=${1:?usage: wine_console_as_found.sh tenvale-wine}
build=$(dirname "$(realpath "$WINE_PROGRAM")")
source "$(dirname "$0")/../e2e/support/tmux_session.bash"
source "$(dirname "$0")/support/console_report.bash"
tmux_setup /bin/true
export WINEPREFIX=$build/wineprefix WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml='
wine=$(sed -n "s/^exec .\([^']*\)' .*/\1/p" "$WINE_PROGRAM")
game=$(winepath -w "$build/tenvale.exe" 2>/dev/null || echo "Z:${build//\//\\}\\tenvale.exe")
TMUX_WAIT_SECONDS=${WINE_WAIT_SECONDS:-30}
[[ -f $build/tests/console_probe.exe ]] || fail "no console_probe.exe in $build/tests"

for way in normal ctrl-c; do
  report=$TMUX_WORK/$way.txt
  tmx new-session -d -s "$way" -x 120 -y 30 \
    "'$wine' '$build/tests/console_probe.exe' '$report' '$game'; exec sleep 600"
  wait_for_text "$way" "Please enter the number of players (1-6):"
  if [[ $way == normal ]]; then
    type_line "$way" 1
    wait_for_text "$way" "Please enter a name for player 1:"
    type_line "$way" Ann
    for ((ball = 0; ball < 20; ++ball)); do
      wait_for_text "$way" "How many pins were hit on this bowl?"
      type_line "$way" 0
    done
    wait_for_text "$way" "Would you like to play again?"
    type_line "$way" n
  else
    type_line "$way" 1
    wait_for_text "$way" "Please enter a name for player 1:"
    tmx send-keys -t "$way" C-c
  fi
  deadline=$((SECONDS + TMUX_WAIT_SECONDS))
  until grep -q "^exit status" "$report" 2>/dev/null; do
    ((SECONDS < deadline)) || fail "$way: no report after the game"
    sleep 0.1
  done
  echo "== $way"
  cat "$report"
  grep -q '^cursor: ' "$report" || fail "$way: the report is incomplete"
  [[ -z $(changed_properties "$report") ]] || fail "$way: the console is not as it was"
done
echo "PASS"
