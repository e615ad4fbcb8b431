# A league night of three games in 84 x 46 and 80 x 24 windows: at the third
# game's results the league table beside the trophy, in the series' place,
# cell by cell and colour by colour, with every row the results screen had
# before where it was and the winner line scratch.
set -u
source "$(dirname "$0")/support/tmux_session.bash"
tmux_setup "$@"

# Each script is a game's frames, a line a frame: its total in the comment.
A=("10" "7 3" "F 10" "10" "0 8" "8 F" "F 6" "10" "10" "10 F 1") # 151
B=("5 5" "5 5" "5 5" "5 5" "5 5" "5 5" "5 5" "5 5" "5 5" "5 5 F") # 145
C=("9 0" "9 0" "9 0" "9 0" "9 0" "9 0" "9 0" "9 0" "9 0" "10 10 10") # 111
NAMES=(Ann Bob Cyd)
# Who bowls which script in games 1, 2 and 3.
GAMES=("A B C" "B C A" "A C B")

# No sheet: the entering averages. Ann (220 - 150) x 90% = 63, Bob
# (220 - 190) x 90% = 27, Cyd none. Series: Ann 447 + 3 x 63 = 636, Bob
# 367 + 81 = 448, Cyd 407.
cat >"$TMUX_WORK/league.toml" <<'TOML'
name = "Tuesday Mixed"
[handicap]
basis = 220
percent = 90
max = 80
[[bowler]]
name = "Ann"
average = 150
[[bowler]]
name = "Bob"
average = 190
TOML
TABLE=(
  "Game 3 with handicap"
  "       ----- Game ----- - Series --"
  "Bowler Score Hdcp Total Score Total"
  "   Ann   151   63   214   447   636"
  "   Bob   111   27   138   367   448"
  "   Cyd   145    0   145   407   407"
  ""
  "Best game with handicap: Ann with 214 points"
  "Best series with handicap: Ann with 636 points"
)
TROPHY=(
  "          ____________" "         '.__________.'" "        .-|          |-." "        | |          | |"
  "        | |          | |" "        '-|          |-'" "          '.        .'" "            '-.  .-'"
  "              |  |" "              |  |" "            __|  |__" "           |  [#1]  |"
  "           |        |" "           '--------'"
)

# The program with the league, as start_game runs it.
printf '#!/bin/sh\nexec %q --league %q "$@"\n' "$TENVALE" "$TMUX_WORK/league.toml" >"$TMUX_WORK/league-tenvale"
chmod +x "$TMUX_WORK/league-tenvale"
TENVALE=$TMUX_WORK/league-tenvale

game_lines() {
  local scripts=(${GAMES[$1 - 1]}) frame player
  for ((frame = 0; frame < 10; ++frame)); do
    for ((player = 0; player < 3; ++player)); do
      local -n script=${scripts[player]}
      echo "${script[frame]}"
    done
  done
}

all_coloured() { local map=${1//[! ]/$2}; map=${map// /.}; printf '%s\n' "${map%%+(.)}"; }

play_night() {
  local session=$1 columns=$2 lines=$3 rows question top i row want got
  TMUX_WINDOW_COLUMNS=$columns TMUX_WINDOW_ROWS=$lines start_game "$session"
  wait_for_text "$session" "Please enter the number of players (1-6):"
  { echo 3; printf '%s\n' "${NAMES[@]}"; game_lines 1; echo same; game_lines 2; echo same; game_lines 3; } \
    >"$TMUX_WORK/$session.typed"
  tmx send-keys -t "$session" -l -- "$(cat "$TMUX_WORK/$session.typed")"
  tmx send-keys -t "$session" Enter
  wait_for_text "$session" "Game 3 with handicap"
  wait_for_text "$session" " Would you like to play again?"
  wait_for_calm "$session"
  mapfile -t rows < <(screen_text "$session")
  question=$(row_of "$session" " Would you like to play again?")
  [[ -n $question ]] || { show_screen "$session"; fail "$session: no play-again question"; }
  [[ $(cursor_of "$session") == "31,$question" ]] || fail "$session: cursor at $(cursor_of "$session")"
  if ((lines >= 3 * 3 + 28)); then
    [[ ${rows[1]} == "| Lane: 1, Game: 3 |"* ]] || fail "$session: not game 3"
  fi
  # The trophy on rows 3n + 7 to 3n + 20, the question on 3n + 25.
  top=$((question - 18))
  [[ ${rows[question - 3]%%+( )} == " The winner for this game is Ann with 151 points!" ]] ||
    { show_screen "$session"; fail "$session: the winner line is not the scratch one where it was"; }
  [[ ${rows[question - 2]%%+( )} == " The team scored a total of 407 points." ]] ||
    fail "$session: the team's line moved"
  [[ -z ${rows[question - 4]// /} && -z ${rows[question - 1]// /} ]] || fail "$session: a blank row is not blank"
  [[ -z ${rows[top - 1]// /} && -z ${rows[top - 2]// /} ]] || fail "$session: the rows above the trophy are not blank"
  mapfile -t colours < <(shown_colours "$session")
  for ((i = 0; i < 14; ++i)); do
    row=$((top + i))
    want=$(printf '%-34s%s' "${TROPHY[i]}" "${TABLE[i]:-}")
    got=${rows[row]%%+( )}
    [[ $got == "${want%%+( )}" ]] || { show_screen "$session"; fail "$session: row $row is '$got', not '$want'"; }
    want=$(all_coloured "$want" y)
    [[ ${colours[row]} == "$want" ]] ||
      { show_screen "$session"; fail "$session: the colours of row $row are ${colours[row]}, not $want"; }
  done
  type_line "$session" n
  status=$(wait_for_exit "$session")
  [[ $status == 0 ]] || fail "$session: exit status $status"
}

play_night whole 84 46
play_night small 80 24
echo "PASS"
