#!/usr/bin/env bash
# Runs the fuzzers one after the other, each for DURATION seconds (default 60),
# on a working corpus grown from the committed seeds, in FUZZ_WORKERS processes
# (default 1; more use libFuzzer's fork mode, which shares the corpus).
#   fuzz/run.sh 1800                     each fuzzer for 30 minutes
#   fuzz/run.sh 600 game_input_fuzzer    one of them
#   FUZZ_WORKERS=7 fuzz/run.sh 1800      in seven processes each
# Findings land in build/fuzz/findings/; the working corpora in fuzz/corpus-<fuzzer>/.
set -euo pipefail
cd "$(dirname "$0")/.."

duration=${1:-60}
workers=${FUZZ_WORKERS:-1}
shift || true
fuzzers=("$@")
[ ${#fuzzers[@]} -eq 0 ] && fuzzers=(game_input_fuzzer render_fuzzer sheet_reader_fuzzer league_file_fuzzer)

make --no-print-directory fuzz >/dev/null
# AddressSanitizer's quarantine of freed memory would otherwise count against
# the 256 MiB limit that is meant for what an input makes the program take.
export ASAN_OPTIONS=${ASAN_OPTIONS:-quarantine_size_mb=16}
mkdir -p build/fuzz/findings
status=0
for fuzzer in "${fuzzers[@]}"; do
  binary=build/fuzz/fuzz/$fuzzer
  if [ ! -x "$binary" ]; then
    echo "SKIP: $fuzzer is not built"
    continue
  fi
  mkdir -p "fuzz/corpus-$fuzzer"
  # Each fuzzer's seeds, as fuzz/CMakeLists.txt gives them.
  case $fuzzer in
    sheet_reader_fuzzer) seeds=fuzz/sheet_corpus ;;
    league_file_fuzzer) seeds=fuzz/league_corpus ;;
    *) seeds=fuzz/corpus ;;
  esac
  log=build/fuzz/findings/$fuzzer.log
  echo "$fuzzer: ${duration}s, log in $log"
  parallel=()
  [ "$workers" -gt 1 ] && parallel=(-fork="$workers")
  if ! "$binary" "${parallel[@]}" -max_total_time="$duration" -timeout=1 -rss_limit_mb=256 \
      -max_len=4096 -print_final_stats=1 -artifact_prefix=build/fuzz/findings/ \
      "fuzz/corpus-$fuzzer" "$seeds" >"$log" 2>&1; then
    echo "$fuzzer: FINDING, see $log"
    status=1
  fi
  if [ "$workers" -gt 1 ]; then
    # Fork mode reports the runs of all processes on its status lines.
    grep -E '^#[0-9]+: ' "$log" | tail -1 | sed "s/^/  /"
  else
    grep -E '^stat::(number_of_executed_units|average_exec_per_sec|peak_rss_mb)' "$log" |
      sed "s/^/  /"
  fi
done
exit "$status"
