# A league match of two teams on one lane, in 84 x 46 and 80 x 24 windows:
# an absent bowler with a substitute and one without, then three games
# through "same"; at the third game's results the bowlers' table, the match
# table with the series and each team's total beside the trophy, cell by
# cell, with the rows the results screen had before where they were. A
# fourth "same" is refused: the night has had its three games.
set -u
source "$(dirname "$0")/support/tmux_session.bash"
tmux_setup "$@"

cat >"$TMUX_WORK/league.toml" <<'TOML'
name = "Tenvale Tuesday"
games = 3
team_size = 3
[handicap]
basis = 220
percent = 90
[[bowler]]
name = "Ann"
average = 150
[[bowler]]
name = "Bob"
average = 180
[[bowler]]
name = "Cyd"
average = 160
[[bowler]]
name = "Dee"
average = 140
[[bowler]]
name = "Eve"
average = 165
[[bowler]]
name = "Fay"
average = 170
[[team]]
name = "Tigers"
bowlers = ["Ann", "Bob", "Cyd"]
[[team]]
name = "Lions"
bowlers = ["Dee", "Eve", "Fay"]
TOML
program=$TENVALE
TENVALE=$TMUX_WORK/match
printf '#!/bin/sh\nexec "%s" --league "%s" --teams Tigers,Lions\n' "$program" "$TMUX_WORK/league.toml" >"$TENVALE"
chmod +x "$TENVALE"

# The lane in turn: Ann, Dee, Bob, Eve, then Zed for Cyd; Fay's absent score
# (170 - 10 = 160, with her 45) stands. Each bowler's frame of each game.
FRAMES=("4 4 3 3 4 5 4 4 2 2" "5 4 2 2 4 4 7 2 3 3" "3 3 6 3 4 4 1 1 4 4")
# Handicaps: Ann 63, Bob 36, Zed 0 (no average): Tigers 99; Dee 72, Eve 49,
# Fay 45: Lions 166. Game 3: Tigers 60 + 80 + 80 = 220 + 99 = 319; Lions 90 +
# 20 + 160 = 270 + 166 = 436. Series: Tigers 210 + 230 + 220 = 660 + 297 =
# 957; Lions 300 + 290 + 270 = 860 + 498 = 1358. Lions took games 1 and 2
# as well: 60 + 80 + 160 = 300 + 166 = 466 against 210 + 99; 40 + 90 + 160
# = 290 + 166 = 456 against 230 + 99.
BESIDE=(
  "       ----- Game ----- - Series --"
  "Bowler Score Hdcp Total Score Total"
  "   Ann    60   63   123   230   419"
  "   Dee    90   72   162   190   406"
  "   Bob    80   36   116   250   358"
  "   Eve    20   49    69   190   337"
  "Zed(s)    80    0    80   180   180"
  "Fay(a)   160   45   205   480   615"
  "Game 3        Scr Hcp  Tot  Pt Series  Pt  Pts"
  "Tigers        220  99  319   0    957   0    0"
  "Lions         270 166  436   1   1358   1    4"
  "Best game with handicap: Dee with 162 points"
  "Best series with handicap: Ann with 419 points"
  ""
)
TROPHY=(
  "          ____________" "         '.__________.'" "        .-|          |-." "        | |          | |"
  "        | |          | |" "        '-|          |-'" "          '.        .'" "            '-.  .-'"
  "              |  |" "              |  |" "            __|  |__" "           |  [#1]  |"
  "           |        |" "           '--------'"
)

game_lines() {
  local frames=(${FRAMES[$1 - 1]}) frame player
  for ((frame = 0; frame < 10; ++frame)); do
    for ((player = 0; player < 5; ++player)); do
      echo "${frames[2 * player]} ${frames[2 * player + 1]}"
    done
  done
}

type_lines() {
  tmx send-keys -t "$1" -l -- "$(cat "$2")"
  tmx send-keys -t "$1" Enter
}

play_match() {
  local session=$1 columns=$2 lines=$3 rows question top i want got
  TMUX_WINDOW_COLUMNS=$columns TMUX_WINDOW_ROWS=$lines start_game "$session"
  wait_for_text "$session" "Please enter an absent bowler, or none:"
  { printf '%s\n' Cyd Fay none Zed none; game_lines 1; echo same; game_lines 2; echo same; game_lines 3; } \
    >"$TMUX_WORK/$session.typed"
  type_lines "$session" "$TMUX_WORK/$session.typed"
  wait_for_text "$session" "Game 3        Scr"
  wait_for_text "$session" " Would you like to play again?"
  wait_for_calm "$session"
  mapfile -t rows < <(screen_text "$session")
  question=$(row_of "$session" " Would you like to play again?")
  [[ -n $question ]] || { show_screen "$session"; fail "$session: no play-again question"; }
  top=$((question - 18))
  [[ ${rows[question - 3]} == " The winner for this game is Dee with 90 points!"* ]] ||
    { show_screen "$session"; fail "$session: the winner line moved"; }
  [[ ${rows[question - 2]%%+( )} == " Tigers scored a total of 220 points, Lions 270 points." ]] ||
    { show_screen "$session"; fail "$session: the teams' line is '${rows[question - 2]}'"; }
  [[ -z ${rows[question - 4]// /} && -z ${rows[question - 1]// /} ]] || fail "$session: a blank row is not blank"
  [[ -z ${rows[top - 1]// /} && -z ${rows[top - 2]// /} ]] || fail "$session: the rows above the trophy are not blank"
  for ((i = 0; i < 14; ++i)); do
    want=$(printf '%-34s%s' "${TROPHY[i]}" "${BESIDE[i]}")
    got=${rows[top + i]%%+( )}
    [[ $got == "${want%%+( )}" ]] || { show_screen "$session"; fail "$session: row $((top + i)) is '$got', not '$want'"; }
  done
  if ((lines >= 3 * 5 + 28)); then
    [[ ${rows[1]} == "| Lane: 1, Game: 3 |"* ]] || fail "$session: not game 3"
  fi
  screen_text "$session" >"$TMUX_WORK/$session.capture"
  # The night has had its games: "same" is asked again.
  type_line "$session" same
  wait_for_calm "$session"
  [[ $(row_of "$session" " Would you like to play again?") == "$question" ]] ||
    { show_screen "$session"; fail "$session: same was not refused"; }
  type_line "$session" n
  status=$(wait_for_exit "$session")
  [[ $status == 0 ]] || fail "$session: exit status $status"
}

# Names of 16 columns with a substitute's and an absent bowler's mark, after
# a second game: the tables are compacted to end by column 79 of an 80-column
# window, and every best line is whole within the trophy's rows.
cat >"$TMUX_WORK/long.toml" <<'TOML'
name = "Long Names"
games = 2
team_size = 3
[handicap]
basis = 220
percent = 90
[[bowler]]
name = "Aaaaaaaaaaaaaaaa"
average = 150
[[team]]
name = "Tigerstigers"
bowlers = ["Aaaaaaaaaaaaaaaa", "Bbbbbbbbbbbbbbbb", "Cccccccccccccccc"]
[[team]]
name = "Lionslionsli"
bowlers = ["Dddddddddddddddd", "Eeeeeeeeeeeeeeee", "Ffffffffffffffff"]
TOML
LONG_BESIDE=(
  "             Bowler Scr Hcp Tot Scr Tot"
  "Zzzzzzzzzzzzzzzz(s)  30   0  30  60  60"
  "   Dddddddddddddddd  40   0  40  80  80"
  "   Cccccccccccccccc  50   0  50 100 100"
  "   Eeeeeeeeeeeeeeee  60   0  60 120 120"
  "   Ffffffffffffffff  70   0  70 140 140"
  "Aaaaaaaaaaaaaaaa(a) 140  63 203 280 406"
  "Game 2        Scr Hcp  Tot  Pt Series  Pt  Pts"
  "Tigerstigers  220  63  283   1    566   1    3"
  "Lionslionsli  170   0  170   0    340   0    0"
  "Best game with handicap: Ffffffffffffffff with"
  "70 points"
  "Best series with handicap: Ffffffffffffffff"
  "with 140 points"
)

play_long_names() {
  local session=$1 columns=$2 lines=$3 rows question top i want got game frame player
  printf '#!/bin/sh\nexec "%s" --league "%s" --teams Tigerstigers,Lionslionsli\n' "$program" \
    "$TMUX_WORK/long.toml" >"$TMUX_WORK/long-match"
  chmod +x "$TMUX_WORK/long-match"
  TENVALE=$TMUX_WORK/long-match TMUX_WINDOW_COLUMNS=$columns TMUX_WINDOW_ROWS=$lines start_game "$session"
  wait_for_text "$session" "Please enter an absent bowler, or none:"
  # Zed for Bbbbbbbbbbbbbbbb; Aaaaaaaaaaaaaaaa's 150 - 10 stands. The lane in
  # turn: Zed, Dddd, Cccc, Eeee, Ffff, each frame 1 to 5 pins and then 2.
  {
    printf '%s\n' Bbbbbbbbbbbbbbbb Aaaaaaaaaaaaaaaa none Zzzzzzzzzzzzzzzz none
    for game in 1 2; do
      ((game > 1)) && echo same
      for ((frame = 0; frame < 10; ++frame)); do
        for ((player = 1; player <= 5; ++player)); do echo "$player 2"; done
      done
    done
  } >"$TMUX_WORK/$session.typed"
  type_lines "$session" "$TMUX_WORK/$session.typed"
  wait_for_text "$session" "Game 2        Scr"
  wait_for_text "$session" " Would you like to play again?"
  wait_for_calm "$session"
  mapfile -t rows < <(screen_text "$session")
  question=$(row_of "$session" " Would you like to play again?")
  [[ -n $question ]] || { show_screen "$session"; fail "$session: no play-again question"; }
  top=$((question - 18))
  for ((i = 0; i < 14; ++i)); do
    want=$(printf '%-34s%s' "${TROPHY[i]}" "${LONG_BESIDE[i]}")
    got=${rows[top + i]%%+( )}
    [[ $got == "$want" ]] || { show_screen "$session"; fail "$session: row $((top + i)) is '$got', not '$want'"; }
    ((${#got} <= 80)) || fail "$session: row $((top + i)) passes column 79"
  done
  type_line "$session" n
  status=$(wait_for_exit "$session")
  [[ $status == 0 ]] || fail "$session: exit status $status"
}

play_match whole 84 46
play_match small 80 24
play_long_names long 80 24
[[ -n ${TENVALE_MATCH_CAPTURE:-} ]] && cp "$TMUX_WORK/whole.capture" "$TENVALE_MATCH_CAPTURE"
echo "PASS"
