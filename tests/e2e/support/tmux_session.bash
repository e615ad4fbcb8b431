# Helpers for the tmux scripts: the built program in a private tmux server,
# driven with send-keys and read with capture-pane. Source it, then call
# tmux_setup "$@".

# Rows and columns are counted in characters, whatever the caller's locale;
# and the colours are checked, whatever the caller's taste.
export LC_ALL=C.UTF-8
unset NO_COLOR
# The board is what these scripts read; a screen reader's request would give lines.
unset ACCESSIBLE
TMUX_WINDOW_COLUMNS=84
TMUX_WINDOW_ROWS=46
# Long enough for a slow sanitizer build, short enough to fail fast.
TMUX_WAIT_SECONDS=${TMUX_WAIT_SECONDS:-10}

tmux_setup() {
  if ! command -v tmux >/dev/null 2>&1; then
    echo "SKIP: tmux is not installed"
    exit 77
  fi
  TENVALE=$(realpath "$1")
  # Run from inside tmux, the private server is still ours alone.
  unset TMUX
  TMUX_SOCKET="tenvale-e2e-$$-$RANDOM"
  TMUX_WORK=$(mktemp -d)
  trap tmux_cleanup EXIT
}

tmux_cleanup() {
  tmx kill-server >/dev/null 2>&1
  rm -rf "$TMUX_WORK"
}

# The server gets none of the caller's other descriptors: one it kept (a
# landing's lock, a pipe ctest reads) would outlive a test that was killed.
tmx() { tmux -L "$TMUX_SOCKET" -f /dev/null "$@" 3>&- 4>&- 5>&- 6>&- 7>&- 8>&- 9>&-; }

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Starts the program in a session of its own, in a shell that reports its exit
# status on the line after it ("[exit N]") and then stays, so the screen can
# still be read. The trap keeps Ctrl-C and Ctrl-\ from ending the reporting shell; the
# program itself gets the signal's default disposition.
start_game() {
  local session=$1
  shift
  tmx new-session -d -s "$session" -x "$TMUX_WINDOW_COLUMNS" -y "$TMUX_WINDOW_ROWS" "$@" \
    "sh -c 'trap : INT QUIT; \"\$0\"; echo \"[exit \$?]\"; exec sleep 600' '$TENVALE'"
}

# Starts an interactive shell with job control, for Ctrl-Z and fg.
start_shell() {
  local session=$1
  shift
  tmx new-session -d -s "$session" -x "$TMUX_WINDOW_COLUMNS" -y "$TMUX_WINDOW_ROWS" "$@" \
    "env PS1='$ ' bash --norc --noprofile -i"
}

screen_text() { tmx capture-pane -p -t "$1"; }
screen_colours() { tmx capture-pane -p -e -t "$1"; }
# One row, counted from 0.
screen_row() { screen_text "$1" | sed -n "$(($2 + 1))p"; }
pane_format() { tmx display-message -p -t "$1" "$2"; }
cursor_of() { pane_format "$1" '#{cursor_x},#{cursor_y}'; }
# The program: the one child of the pane's reporting shell.
game_pid() {
  local shell children
  shell=$(pane_format "$1" '#{pane_pid}')
  read -r children <"/proc/$shell/task/$shell/children" 2>/dev/null
  echo "${children%% *}"
}

show_screen() {
  echo "--- screen of $1 (cursor $(cursor_of "$1")):" >&2
  screen_colours "$1" | cat -v >&2
}

# Polls until the screen of session $1 holds the fixed text $2.
wait_for_text() {
  local session=$1 text=$2 deadline=$((SECONDS + TMUX_WAIT_SECONDS))
  until screen_text "$session" | grep -qF -- "$text"; do
    if ((SECONDS >= deadline)); then
      show_screen "$session"
      fail "'$text' never showed in $session"
    fi
    sleep 0.02
  done
}

# Polls until the cursor of session $1 is at column,row $2.
wait_for_cursor() {
  local session=$1 where=$2 deadline=$((SECONDS + TMUX_WAIT_SECONDS))
  until [[ $(cursor_of "$session") == "$where" ]]; do
    if ((SECONDS >= deadline)); then
      show_screen "$session"
      fail "the cursor of $session never reached $where"
    fi
    sleep 0.02
  done
}

# True unless the program of session $1 is busy: it waits for input (in poll),
# is stopped, or is gone. Where the kernel does not say, it counts as waiting.
program_waits() {
  local pid state wchan
  pid=$(game_pid "$1")
  [[ -z $pid ]] && return 0
  state=$(cut -d' ' -f3 "/proc/$pid/stat" 2>/dev/null)
  wchan=$(cat "/proc/$pid/wchan" 2>/dev/null)
  [[ -z $state || $state == T || -z $wchan || $wchan == 0 || $wchan == *poll* ]]
}

# Polls until the program waits and its screen and cursor are the same in two
# reads in a row: it has drawn everything and waits.
wait_for_calm() {
  local session=$1 before="" now deadline=$((SECONDS + TMUX_WAIT_SECONDS))
  while :; do
    now="$(cursor_of "$session")$(screen_colours "$session")"
    [[ $now == "$before" ]] && program_waits "$session" && return 0
    if ((SECONDS >= deadline)); then
      show_screen "$session"
      fail "the screen of $session never settled"
    fi
    before=$now
    sleep 0.05
  done
}

# Waits for the program to end and gives its exit status.
# The shell's report line, not the command that prints it: a typed
# `echo "[exit $?]"` shows before its output does.
wait_for_exit() {
  local session=$1 status deadline=$((SECONDS + TMUX_WAIT_SECONDS))
  until status=$(screen_text "$session" | sed -n 's/^\[exit \([0-9][0-9]*\)\]$/\1/p' | tail -n 1)
    [[ -n $status ]]; do
    if ((SECONDS >= deadline)); then
      show_screen "$session"
      fail "no exit status showed in $session"
    fi
    sleep 0.02
  done
  echo "$status"
}

# Types a line at the question that waits.
type_line() { tmx send-keys -t "$1" -l -- "$2" && tmx send-keys -t "$1" Enter; }

# How many bytes the program of session $1 has read so far.
bytes_read() { sed -n 's/^rchar: //p' "/proc/$(game_pid "$1")/io" 2>/dev/null; }

# Polls until the program of session $1 has read more than $2 bytes in all,
# then until its screen is drawn: a screen that is calm before the key has
# even got to the program says nothing about the key.
wait_for_read() {
  local session=$1 before=$2 what=$3 deadline=$((SECONDS + TMUX_WAIT_SECONDS))
  until (($(bytes_read "$session") > before)); do
    ((SECONDS < deadline)) || fail "the program of $session never read $what"
    sleep 0.01
  done
  wait_for_calm "$session"
}

# Types a line, waits until the program has read it and the screen is drawn.
answer() {
  local before
  before=$(bytes_read "$1")
  type_line "$1" "$2"
  wait_for_read "$1" "$before" "'$2'"
}

# Sends keys (send-keys arguments after the session), waits until the program
# has read them and the screen is drawn.
press_keys() {
  local session=$1 before
  shift
  before=$(bytes_read "$session")
  tmx send-keys -t "$session" "$@"
  wait_for_read "$session" "$before" "$*"
}

# Pipes what the pane of session $1 gets from the program into file $2, by a
# cat whose pid goes into $2.pid for wait_for_pipe.
pipe_output() {
  tmx pipe-pane -o -t "$1" "echo \$\$ >'$2.pid'; exec cat >>'$2'"
}

# Polls until file $2 holds all the pane of session $1 has got so far: after a
# round trip to the server, which hands the bytes to the pipe as it draws them,
# the cat waits on its empty socket (or pipe, in other versions of tmux). Where the kernel does not say what a process
# waits on, the cat asleep with the file's size the same in two polls counts.
wait_for_pipe() {
  local session=$1 file=$2 pid size wchan before="" deadline=$((SECONDS + TMUX_WAIT_SECONDS))
  while :; do
    [[ $(pane_format "$session" '#{pane_pipe}') == 1 ]] || fail "the pane of $session pipes nothing"
    pid=$(cat "$file.pid" 2>/dev/null)
    size=$(stat -c %s "$file" 2>/dev/null)
    wchan=$(cat "/proc/${pid:-0}/wchan" 2>/dev/null)
    if [[ -n $pid && -n $size && $(stat -c %s "$file") == "$size" ]]; then
      [[ $wchan == *unix_stream_read* || $wchan == *pipe_read* || $wchan == *pipe_wait* ]] && return 0
      [[ -z $wchan || $wchan == 0 ]] && [[ $(cut -d' ' -f3 "/proc/$pid/stat" 2>/dev/null) == S && $size == "$before" ]] &&
        return 0
    fi
    ((SECONDS < deadline)) || fail "the pipe of $session never caught up"
    before=$size
    sleep 0.02
  done
}

# Registers one player per name, each given as the bytes typed, in hex, and
# waits for the first ball's question.
register_typed_names() {
  local session=$1 i
  shift
  wait_for_text "$session" "Please enter the number of players (1-6):"
  answer "$session" $#
  for ((i = 1; i <= $#; ++i)); do
    wait_for_text "$session" "Please enter a name for player $i:"
    # shellcheck disable=SC2086
    tmx send-keys -t "$session" -H ${!i} 0d
  done
  wait_for_text "$session" "How many pins were hit on this bowl?"
  wait_for_calm "$session"
}

# The board of session $1 lines up: top line, header, each player's rows with
# bars at columns 0, 19 and 80 and the player's visible text (the arguments
# after $2, one a player) inside the name cell, the turn line and the question.
check_board_aligned() {
  local session=$1 when="$1, $2" row text players i
  shift 2
  players=$#
  mapfile -t text < <(screen_text "$session")
  [[ ${text[0]} == " _______________________________________________________________________________" ]] ||
    { show_screen "$session"; fail "$when: the board's top line is broken"; }
  [[ ${text[1]} == "| Lane: 1, Game: 1 |__1__|__2__|__3__|__4__|__5__|__6__|__7__|__8__|__9__|__10__|" ]] ||
    { show_screen "$session"; fail "$when: the header is broken"; }
  for ((i = 1; i <= players; ++i)); do
    row=$((3 * i))
    [[ ${text[row]:0:1} == "|" && ${text[row]:19:1} == "|" && ${text[row]:80} == "|" ]] ||
      { show_screen "$session"; fail "$when: the row of player $i is out of line: $(cat -v <<<"${text[row]}")"; }
    [[ ${text[row]:1:18} == *"${!i}"* ]] || { show_screen "$session"; fail "$when: the name of player $i does not show"; }
    ((i == players)) || [[ ${text[row + 1]} == "|------------------|-----|-----|-----|-----|-----|-----|-----|-----|-----|------|" ]] ||
      { show_screen "$session"; fail "$when: the line under player $i is broken"; }
  done
  [[ ${text[3 * players + 3]} == " Current player's turn: "* ]] || { show_screen "$session"; fail "$when: no turn line"; }
  [[ ${text[3 * players + 5]} == " How many pins were hit on this bowl?" ]] ||
    { show_screen "$session"; fail "$when: no question"; }
}

# The foreground colours of a captured row, one character a column: 'y' for
# the highlight (bright yellow, or a yellow of the 256-colour cube or a direct
# one that reads on the background, bold or not), '.' for the default, 'o' for
# any other colour; a blank is '.' whatever its colour. Fails the run on any
# background colour or attribute; with COLOUR_MAP_BOLD set, bold text in the
# default colour is 'b'.
# capture-pane -e only marks where colours change, so a row starts in the
# colour the row before it ended in: the second argument ("fg" or "fg bold"),
# and COLOUR_MAP_FG after the call.
colour_map() {
  local line=$1 map="" state=${2:-.} fg bold i=0 code rest params param j p
  read -r fg bold <<<"$state"
  bold=${bold:-0}
  while ((i < ${#line})); do
    if [[ ${line:i:1} == $'\e' ]]; then
      rest=${line:i}
      [[ $rest =~ ^$'\e'\[([0-9\;]*)m ]] || fail "a sequence other than SGR in a capture: $(cat -v <<<"$rest")"
      code=${BASH_REMATCH[0]}
      params=${BASH_REMATCH[1]}
      IFS=';' read -ra param <<<"${params:-0}"
      for ((j = 0; j < ${#param[@]}; ++j)); do
        p=${param[j]}
        case $p in
          0) fg="." bold=0 ;;
          39) fg="." ;;
          93) fg="y" ;;
          1) bold=1 ;;
          22) bold=0 ;;
          # tmux ends bold with a reset and both default colours.
          49) ;;
          38)
            if [[ ${param[j + 1]:-} == 5 ]]; then
              case ${param[j + 2]:-} in 220 | 226 | 178 | 136 | 130 | 100 | 94 | 58) fg="y" ;; *) fg="o" ;; esac
              j=$((j + 2))
            elif [[ ${param[j + 1]:-} == 2 ]]; then
              if ((${param[j + 4]:-1} == 0 && ${param[j + 2]:-0} >= ${param[j + 3]:-0})); then fg="y"; else fg="o"; fi
              j=$((j + 4))
            else
              fail "an unexpected colour 38;${param[j + 1]:-} in a capture"
            fi
            ;;
          3[0-7] | 9[0-7]) fg="o" ;;
          *) fail "an unexpected attribute $p in a capture" ;;
        esac
      done
      i=$((i + ${#code}))
      continue
    fi
    if [[ ${line:i:1} == " " ]]; then
      map+="."
    elif [[ $fg == . && $bold == 1 ]]; then
      [[ -n ${COLOUR_MAP_BOLD:-} ]] || fail "bold in a capture"
      map+="b"
    else
      map+=$fg
    fi
    i=$((i + 1))
  done
  map=${map%%+(.)}
  COLOUR_MAP_FG="$fg $bold"
  printf '%s\n' "$map"
}
shopt -s extglob

# The rows of a golden screen file of tests/data: its text, trailing blanks cut.
golden_text() {
  sed -n '/^text$/,/^colours$/p' "$1" | sed -n 's/^ *[0-9]*: \{0,1\}//p' | sed 's/ *$//'
}

# The colour rows of a golden screen in colour_map's terms: 'y' where a cell
# that is not blank is yellow, '.' elsewhere.
golden_colours() {
  local -a text colours
  mapfile -t text < <(golden_text "$1")
  mapfile -t colours < <(sed -n '/^colours$/,$p' "$1" | sed -n 's/^ *[0-9]*: \{0,1\}//p')
  local row column map
  for ((row = 0; row < ${#text[@]}; ++row)); do
    map=""
    for ((column = 0; column < ${#colours[row]}; ++column)); do
      if [[ ${colours[row]:column:1} == a && ${text[row]:column:1} != " " && -n ${text[row]:column:1} ]]; then
        map+="y"
      else
        map+="."
      fi
    done
    printf '%s\n' "${map%%+(.)}"
  done
}

# The rows of a session's screen, trailing blanks cut; and their colour maps.
shown_text() { screen_text "$1" | sed 's/ *$//'; }
shown_colours() {
  local line fg=.
  while IFS= read -r line; do
    colour_map "$line" "$fg" >"$TMUX_WORK/row"
    fg=$COLOUR_MAP_FG
    cat "$TMUX_WORK/row"
  done < <(screen_colours "$1")
}

# True when row $2 of session $1 reads exactly $3 in the default colours.
row_is_plain() {
  [[ $(screen_row "$1" "$2") == "$3" && -z $(shown_colours "$1" | sed -n "$(($2 + 1))p") ]]
}

# The row, counted from 0, of the last line of session $1 that reads exactly $2.
row_of() { shown_text "$1" | grep -nxF -- "$2" | tail -n 1 | cut -d: -f1 | awk '{ print $1 - 1 }'; }

# Fails unless the first rows of what session $1 shows are the golden file $2,
# characters and colours, and every row after them is blank.
expect_golden_screen() {
  local session=$1 file=$2 rows
  rows=$(golden_text "$file" | wc -l)
  local want got
  want=$(golden_text "$file"; for ((r = rows; r < TMUX_WINDOW_ROWS; ++r)); do echo; done)
  got=$(shown_text "$session")
  if [[ $want != "$got" ]]; then
    diff <(echo "$want") <(echo "$got") >&2
    fail "$session does not show $(basename "$file")"
  fi
  want=$(golden_colours "$file"; for ((r = rows; r < TMUX_WINDOW_ROWS; ++r)); do echo; done)
  got=$(shown_colours "$session")
  if [[ $want != "$got" ]]; then
    diff <(echo "$want") <(echo "$got") >&2
    fail "$session does not show the colours of $(basename "$file")"
  fi
}

# Answers for the balls of a frame written as marks: X strike, / spare, - none.
frame_balls() {
  local marks=$1 i mark previous=0
  for ((i = 0; i < ${#marks}; ++i)); do
    mark=${marks:i:1}
    case $mark in
      X) previous=10 ;;
      -) previous=0 ;;
      /) previous=$((10 - previous)) ;;
      *) previous=$mark ;;
    esac
    echo "$previous"
    [[ $mark == X ]] && previous=0
  done
}

# Types in one go everything up to Bob's ball in frame 5 of three players, the
# board of tests/data/scoreboard_three_players_frame_5.txt, and waits until it
# is drawn and the question waits.
type_ahead_to_bobs_fifth_frame() {
  local session=$1 frame
  local ann=(81 -9 72 X X) bob=(54 63 -7 X) cat=(-- 1- 22 9/)
  {
    printf '%s\n' 3 Ann Bob Cat
    for frame in 0 1 2 3; do
      frame_balls "${ann[frame]}"
      frame_balls "${bob[frame]}"
      frame_balls "${cat[frame]}"
    done
    frame_balls "${ann[4]}"
  } >"$TMUX_WORK/ahead"
  tmx send-keys -t "$session" -l -- "$(cat "$TMUX_WORK/ahead")"
  tmx send-keys -t "$session" Enter
  wait_for_text "$session" "Current player's turn: Bob"
  wait_for_cursor "$session" 38,14
  wait_for_calm "$session"
}

# The text of each kind of question, for the scripts that stop the game at
# each of them.
declare -gA QUESTION=(
  [count]="Please enter the number of players (1-6):"
  [name]="Please enter a name for player 1:"
  [ball]="How many pins were hit on this bowl?"
  [again]="Would you like to play again?"
)
