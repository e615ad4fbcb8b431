# Output through a pipe whose reader leaves while the game waits at the
# terminal for an answer (`tenvale | head -c 100`): the run ends at once, with
# the reason on standard error and status 1, and the terminal as it was.
set -u
source "$(dirname "$0")/support/tmux_session.bash"
tmux_setup "$@"

# The shell reports the program's own status, not head's, on a line of its
# own: head's 100 bytes end mid-line, and may come after the program's reason.
tmx new-session -d -s lost -x "$TMUX_WINDOW_COLUMNS" -y "$TMUX_WINDOW_ROWS" \
  "bash -c 'stty -a >\"\$1/before\"; \"\$0\" | head -c 100; status=\${PIPESTATUS[0]}; echo; echo \"[exit \$status]\"; stty -a >\"\$1/after\"; exec sleep 600' '$TENVALE' '$TMUX_WORK'"
[[ $(wait_for_exit lost) == 1 ]] || { show_screen lost; fail "the exit status is not 1"; }
screen_text lost | grep -q "tenvale: standard output: Broken pipe$" ||
  { show_screen lost; fail "the reason is not on the screen"; }
wait_for_file() {
  local deadline=$((SECONDS + TMUX_WAIT_SECONDS))
  until [[ -s $1 ]]; do
    ((SECONDS < deadline)) || fail "$1 was never written"
    sleep 0.02
  done
}
wait_for_file "$TMUX_WORK/after"
cmp -s "$TMUX_WORK/before" "$TMUX_WORK/after" ||
  fail "the terminal's settings changed: $(diff "$TMUX_WORK/before" "$TMUX_WORK/after")"
echo "PASS"
