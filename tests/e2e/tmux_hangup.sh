# The terminal goes away under a game that ignores SIGHUP (as under nohup):
# writes and reads fail from then on, and the game ends at once with status 1,
# its output lost, instead of spinning or crashing.
set -u
source "$(dirname "$0")/support/tmux_session.bash"
tmux_setup "$@"

status_file=$TMUX_WORK/status
for kind in name ball; do
  rm -f "$status_file"
  tmx new-session -d -s "$kind" -x 84 -y 46 \
    "sh -c 'trap \"\" HUP; \"\$0\"; echo \$? > \"\$1\"' '$TENVALE' '$status_file'"
  wait_for_text "$kind" "Please enter the number of players (1-6):"
  if [[ $kind == ball ]]; then
    tmx send-keys -t "$kind" -l -- $'1\nAnn'
  else
    tmx send-keys -t "$kind" -l -- 2
  fi
  tmx send-keys -t "$kind" Enter
  wait_for_calm "$kind"
  tmx kill-session -t "$kind"
  deadline=$((SECONDS + TMUX_WAIT_SECONDS))
  until [[ -s $status_file ]]; do
    ((SECONDS < deadline)) || fail "the game at the $kind question did not end after the hang-up"
    sleep 0.02
  done
  [[ $(cat "$status_file") == 1 ]] || fail "exit status $(cat "$status_file") after the hang-up at the $kind question"
done
echo "PASS"
