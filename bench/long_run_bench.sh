#!/usr/bin/env bash
# A lane that runs all day, through a pipe: nights of many games through
# "same", and runs of many games each of new bowlers ("yes"). For each size,
# the time a game takes (the whole run's, divided by its games; the median of
# RUNS runs, with the least and the most) and the run's peak memory. Flat
# figures down a table: a game costs the same however many came before it.
#   bench/long_run_bench.sh TENVALE [RUNS] [SHEET_FOLDER]
# With SHEET_FOLDER, each run also appends to a sheet there (removed after).
set -u
program=$(realpath "${1:?usage: long_run_bench.sh TENVALE [RUNS] [SHEET_FOLDER]}")
runs=${2:-3}
sheet_folder=${3:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# script KIND GAMES: three bowlers, each game's balls a mix of every kind of
# frame; "same" or a new registration between games.
script() {
  awk -v kind="$1" -v games="$2" 'BEGIN {
    split("10|7 3|0 10|9 0|5 5|10|3 6|8 2|10|10 10 10", frames, "|")
    for (g = 1; g <= games; ++g) {
      if (g == 1 || kind == "yes") {
        if (g > 1) print "yes"
        print 3
        for (b = 1; b <= 3; ++b) printf "B%d-%d\n", b, g % 100000
      } else print "same"
      for (f = 1; f <= 10; ++f) for (b = 1; b <= 3; ++b) {
        n = split(frames[f], balls, " ")
        for (i = 1; i <= n; ++i) print balls[i]
      }
    }
    print "no"
  }'
}

# One run: "seconds peak_kilobytes".
measure() {
  local input=$1 sheet_args=()
  if [[ -n $sheet_folder ]]; then
    rm -f "$sheet_folder/long_run_bench.csv"
    sheet_args=(--sheet "$sheet_folder/long_run_bench.csv")
  fi
  local start=$EPOCHREALTIME
  /usr/bin/time -f '%M' -o "$work/time" "$program" "${sheet_args[@]}" <"$input" >/dev/null 2>&1
  local end=$EPOCHREALTIME
  echo "$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.6f", b - a }') $(cat "$work/time")"
}

printf '%-6s %8s %12s %12s %12s %10s\n' kind games "us/game min" median most "peak KiB"
for row in "same 50" "same 500" "same 5000" "yes 1000" "yes 10000" "yes 100000"; do
  read -r kind games <<<"$row"
  script "$kind" "$games" >"$work/input"
  : >"$work/results"
  for ((run = 0; run < runs; ++run)); do measure "$work/input" >>"$work/results"; done
  sort -n "$work/results" | awk -v kind="$kind" -v games="$games" '
    { seconds[NR] = $1; if ($2 > peak) peak = $2 }
    END {
      printf "%-6s %8d %12.1f %12.1f %12.1f %10d\n", kind, games,
        1e6 * seconds[1] / games, 1e6 * seconds[int((NR + 1) / 2)] / games,
        1e6 * seconds[NR] / games, peak
    }'
done
[[ -n $sheet_folder ]] && rm -f "$sheet_folder/long_run_bench.csv"
