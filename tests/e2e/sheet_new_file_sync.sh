# A sheet the program makes is on the disk with its name: the folder that
# holds it is synced once, when it is made (strace), before any game. A
# sheet that was there already needs no such sync.
set -u
program=${1:?usage: sheet_new_file_sync.sh /path/to/tenvale}
source "$(dirname "$0")/support/sheet_run.bash"
require_python
if under_wine; then
  echo "SKIP (Wine): the system calls are Wine's"
  exit 77
fi
if ! command -v strace >/dev/null || ! strace -qq -o /dev/null true 2>/dev/null; then
  echo "SKIP: strace is missing or may not trace here (Debian package strace)"
  exit 77
fi
# The leak check stops the program's threads by ptrace, which strace holds.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0

# folder_syncs TRACE: each folder opened and then fsynced, one a line.
folder_syncs() {
  python3 - "$1" <<'PYTHON'
import re, sys
opened = {}
for line in open(sys.argv[1]):
    found = re.search(r'openat\(AT_FDCWD, "([^"]*)", [^)]*O_DIRECTORY[^)]*\)\s*= (\d+)', line)
    if found:
        opened[found.group(2)] = found.group(1)
    found = re.search(r'\bfsync\((\d+)\)\s*= 0', line)
    if found and found.group(1) in opened:
        print(opened.pop(found.group(1)))
PYTHON
}

# sheet_run NAME FOLDER SHEET: a game through a pipe from FOLDER, traced.
sheet_run() {
  local name=$1 folder=$2 sheet=$3
  (cd "$folder" && game_lines 1 Ann "${kFrames[@]}" |
    strace -f -qq -e trace=openat,fsync -o "$work/$name.trace" "$program" --sheet "$sheet" >/dev/null) ||
    fail "$name: the run failed"
  syncs=$(folder_syncs "$work/$name.trace")
}

mkdir -p "$work/league" "$work/here"
# The sheet named with its folder, and by its name alone from its folder.
sheet_run "a new sheet in a folder" "$work" "$work/league/season.csv"
[[ $syncs == "$work/league" ]] || fail "a new sheet in a folder: the folders synced are '$syncs'"
sheet_run "a new sheet here" "$work/here" "season.csv"
[[ $syncs == "." ]] || fail "a new sheet here: the folders synced are '$syncs'"
for sheet in "$work/league/season.csv" "$work/here/season.csv"; do
  [[ $(rows_of "$sheet" | cut -f1-3) == $'1\tAnn\t'"$kFramesScore" ]] ||
    fail "$sheet: the rows are $(rows_of "$sheet")"
done

# Made already: the game appended, and no folder synced.
sheet_run "a sheet there already" "$work" "$work/league/season.csv"
[[ -z $syncs ]] || fail "a sheet there already: the folders synced are '$syncs'"
[[ $(rows_of "$work/league/season.csv" | cut -f1-3) == $'1\tAnn\t'"$kFramesScore"$'\n1\tAnn\t'"$kFramesScore" ]] ||
  fail "a sheet there already: the rows are $(rows_of "$work/league/season.csv")"
finish
