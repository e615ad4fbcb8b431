#!/usr/bin/env bash
# The transcripts (standard output through a pipe, and the exit status) of two
# builds compared byte for byte: every fuzz corpus input, then COUNT random
# scripts. Inputs holding a word the older build does not know ("same", "f",
# "foul", "score" in any letter case, and the marks x, / and -) are left out
# and counted.
#   bench/compare_transcripts.sh OLD_TENVALE NEW_TENVALE [COUNT] [SEED]
set -u
old=$(realpath "$1")
new=$(realpath "$2")
count=${3:-200}
seed=${4:-17}
here=$(dirname "$0")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

has_new_word() {
  tr ' \t\n\v\f\r' '\n\n\n\n\n\n' <"$1" | grep -qixE 'same|f|foul|x|/|-|score'
}

compared=0 skipped=0 differ=0
compare() {
  local input=$1 old_status new_status
  if has_new_word "$input"; then
    skipped=$((skipped + 1))
    return
  fi
  timeout 20 "$old" <"$input" >"$work/old" 2>&1 | cat
  old_status=${PIPESTATUS[0]}
  timeout 20 "$new" <"$input" >"$work/new" 2>&1 | cat
  new_status=${PIPESTATUS[0]}
  compared=$((compared + 1))
  if ! cmp -s "$work/old" "$work/new" || [[ $old_status != "$new_status" ]]; then
    differ=$((differ + 1))
    echo "DIFFERS: $input (status $old_status, $new_status)"
  fi
}

for input in "$here"/../fuzz/corpus/*; do compare "$input"; done
corpus=$compared
python3 "$here/random_scripts.py" "$count" "$seed" "$work/scripts"
for input in "$work"/scripts/*; do compare "$input"; done
echo "corpus inputs compared: $corpus; random scripts compared: $((compared - corpus));" \
  "left out for a new word: $skipped; differing: $differ"
((differ == 0))
