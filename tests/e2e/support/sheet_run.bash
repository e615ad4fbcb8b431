# Shared by the score sheet scripts: a work folder, the game typed frame by
# frame, and the checks of what the program left. Sourced, not run: the
# caller sets `program`.

failures=0
work=$(mktemp -d)
chmod 755 "$work"
trap 'rm -rf "$work"' EXIT
kSheetHeader='started,lane,game,bowler,f1,f2,f3,f4,f5,f6,f7,f8,f9,f10,score,balls,night,handicap,team,kind,for,match'
kFirstSheetHeader='started,lane,game,bowler,f1,f2,f3,f4,f5,f6,f7,f8,f9,f10,score,balls'
kChecker="$(dirname "${BASH_SOURCE[0]}")/sheet_check.py"

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

finish() {
  if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
  fi
  echo "PASS"
}

require_python() {
  if ! command -v python3 >/dev/null; then
    echo "SKIP: python3 is missing (Debian package python3)"
    exit 77
  fi
}

# The Windows build under Wine starts slowly: the long sweeps take a sample.
under_wine() { [[ $program == *-wine ]]; }

# game_lines COUNT NAME... then FRAME...: the lines of a registration of the
# names and a game in which every bowler bowls each frame given ("7 3",
# "10", "F 10", "10 10 10"), in the order of turns.
game_lines() {
  local count=$1 frame name
  shift
  printf '%s\n' "$count"
  for ((name = 0; name < count; ++name)); do printf '%s\n' "$1"; shift; done
  for frame in "$@"; do
    for ((name = 0; name < count; ++name)); do printf '%s\n' $frame; done
  done
}

# A game of every kind of frame: 10 | 7 3 | 0 10 | F 10 | 9 0 | F 7 | 10 | 3 F | 5 5 | X X X.
kFrames=("10" "7 3" "0 10" "F 10" "9 0" "F 7" "10" "3 F" "5 5" "10 10 10")
# Its score, worked out by hand: 20 10 10 19 9 7 13 3 20 30.
kFramesScore=141

# rows_of SHEET: the checker's lines for the sheet (game, bowler, score,
# started), or a failure with its reason.
rows_of() {
  python3 "$kChecker" "$@" || fail "the sheet ${*: -1} does not read back"
}

# checksum FILE
checksum() { sha256sum <"$1" | cut -d' ' -f1; }
