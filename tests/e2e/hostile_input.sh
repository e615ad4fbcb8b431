#!/usr/bin/env bash
# Hostile input through a pipe: a million refused pin counts, binary bytes,
# NUL bytes, very long lines, CRLF line ends. Bounded memory, no hang, and the
# right answers taken.
set -uo pipefail
program=${1:?usage: hostile_input.sh /path/to/tenvale}
source "$(dirname "$0")/support/piped_run.bash"
require_tools head tr timeout grep sed yes

refusals_case() { printf '1\nAnn\n'; yes 11 | head -n 1000000; threes; printf 'n\n'; }
run_case "a million refused pin counts" refusals_case
expect_questions 1 1 1000020 1
expect_total 60

# Every byte value but the six blanks belongs to a word; such words are no number.
binary_case() {
  printf '2\n\x80\x81\x82\x83\x84\x85\x86\x87\x88\x89\x8a\x8b\x8c\x8d\x8e\x8f\n'
  printf '\x01\x02\x03\x04\x05\x06\x07\x08\n'
  printf '\x01\x7f\n'
  local byte
  for ((byte = 0; byte < 256; ++byte)); do printf "\\x$(printf %02x "$byte")"; done
  printf '\n'
  lines_of 40 3
  printf 'n\n'
}
run_case "binary bytes in names and pin counts" binary_case
expect_questions 1 2 44 1
expect_count "$kLengthMessage" 0
expect_total 120

nul_case() { head -c 16M /dev/zero; printf '\n1\nA\0\0\n\0\n'; threes; printf 'n\n'; }
run_case "NUL bytes: a 16 MiB word, a name, a pin" nul_case
expect_questions 2 1 21 1
expect_count "$kLengthMessage" 0
expect_total 60

long_lines_case() {
  repeat_byte ' ' 64M
  printf '1\nAnn\n'
  yes xy | head -n 100000 | tr '\n' ' '
  printf '\n'
  threes
  printf 'n\n'
}
run_case "a 64 MiB line, a line of 100000 words" long_lines_case
expect_questions 1 1 100020 1
expect_total 60

crlf_case() {
  { printf '2\nAnn\nAnn\nBob\n'; lines_of 40 3; printf 'y\n1\nCyd\n'; lines_of 20 4; printf 'n\n'; } |
    sed 's/$/\r/'
}
run_case "CRLF line ends, two games" crlf_case
expect_questions 2 4 60 2
expect_count "$kLengthMessage" 0
expect_count "$kDuplicateMessage" 1
expect_total 80

finish
