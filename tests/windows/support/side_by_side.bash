# The Windows build under Wine and the Linux build, each in a tmux session of
# its own, given the same keys; their screens compared cell by cell. Source
# tests/e2e/support/tmux_session.bash first.

# Wine's console reads the keys in a process of its own and draws from another,
# so the program's /proc tells nothing; a Wine screen is done when it shows
# what the Linux build shows.
WINE_WAIT_SECONDS=${WINE_WAIT_SECONDS:-20}

# start_pair NAME WINE_PROGRAM LINUX_PROGRAM: sessions NAME-wine and NAME-linux.
start_pair() {
  TENVALE=$2 start_game "$1-wine"
  TENVALE=$3 start_game "$1-linux"
}

# What a session shows: each row's text, then its colours, one pair of marks
# for each byte: the foreground and background as console colour digits, '.'
# for the terminal's default. The terminal's defaults stand for light grey on
# black, as the Linux build draws them, and a blank shows no foreground.
# The highlight, which the Linux build draws in a yellow of the 256-colour
# cube or a direct one, and bold, is console colour b as Wine's bright yellow.
# Other attributes appear as '!' and their number. Blanks on the
# default background at a row's end are cut: a terminal shows no difference
# between a blank written and a cell erased.
screen_cells() {
  screen_colours "$1" | LC_ALL=C awk '
    BEGIN { fg = "."; bg = "."; other = "" }
    function colour(v) { return sprintf("%x", v) }
    {
      line = $0; count = 0
      while (length(line) > 0) {
        if (substr(line, 1, 1) == "\033") {
          if (!match(line, /^\033\[[0-9;]*m/)) { print "unexpected sequence: " line; exit 1 }
          params = substr(line, 3, RLENGTH - 3)
          line = substr(line, RLENGTH + 1)
          n = split(params == "" ? "0" : params, p, ";")
          for (i = 1; i <= n; ++i) {
            v = p[i] + 0
            if (v == 0) { fg = "."; bg = "."; other = "" }
            else if (v == 39) fg = "."
            else if (v == 49) bg = "."
            else if (v >= 30 && v <= 37) fg = colour(v - 30)
            else if (v >= 90 && v <= 97) fg = colour(v - 90 + 8)
            else if (v >= 40 && v <= 47) bg = colour(v - 40)
            else if (v >= 100 && v <= 107) bg = colour(v - 100 + 8)
            else if (v == 38 && p[i + 1] == 5) { fg = (p[i + 2] ~ /^(220|226|178|136|130|100|94|58)$/) ? "b" : "!" p[i + 2]; i += 2 }
            else if (v == 38 && p[i + 1] == 2) { fg = (p[i + 4] == 0 && p[i + 2] >= p[i + 3]) ? "b" : "!rgb"; i += 4 }
            else if (v == 1 || v == 22) continue
            else other = other "!" v
          }
          continue
        }
        c = substr(line, 1, 1)
        line = substr(line, 2)
        f = (fg == "7" || c == " ") ? "." : fg
        b = (bg == "0") ? "." : bg
        ++count
        cell[count] = c
        mark[count] = f b other
      }
      while (count > 0 && cell[count] == " " && mark[count] == "..") --count
      text = ""; marks = ""
      for (i = 1; i <= count; ++i) { text = text cell[i]; marks = marks mark[i] }
      print text
      print marks
    }'
  cursor_of "$1"
}

# Polls until the Wine session of pair $1 shows, cell by cell, what its Linux
# session shows, once that one has settled.
expect_same_screens() {
  local pair=$1 when=$2 want got deadline=$((SECONDS + WINE_WAIT_SECONDS))
  wait_for_calm "$pair-linux"
  want=$(screen_cells "$pair-linux")
  until got=$(screen_cells "$pair-wine") && [[ $got == "$want" ]]; do
    if ((SECONDS >= deadline)); then
      echo "--- $when: Linux, then Wine (text and colour rows, cursor last):" >&2
      diff <(echo "$want") <(echo "$got") >&2
      fail "$pair: $when: the Wine screen differs from the Linux one"
    fi
    sleep 0.02
  done
  COMPARED_CELLS=$((COMPARED_CELLS + TMUX_WINDOW_COLUMNS * TMUX_WINDOW_ROWS))
}
COMPARED_CELLS=0


# Types a line into both sessions of pair $1 and compares their screens once
# both have drawn what follows it.
answer_both() {
  type_line "$1-wine" "$2"
  answer "$1-linux" "$2"
  expect_same_screens "$1" "after '$2'"
}
