#!/usr/bin/env bash
# A word of 1 GiB at the registration's questions, through a pipe: read in
# bounded memory, and still one answer (as a count, refused; as a name, too long).
set -uo pipefail
program=${1:?usage: huge_word_registration.sh /path/to/tenvale}
source "$(dirname "$0")/support/piped_run.bash"
require_tools head tr timeout grep sed

count_case() { repeat_byte 1 1G; printf '\n1\nAnn\n'; threes; printf 'n\n'; }
run_case "1 GiB of digits as the count" count_case
expect_questions 2 1 20 1
expect_total 60

name_case() { printf '1\n'; repeat_byte a 1G; printf '\nAnn\n'; threes; printf 'n\n'; }
run_case "1 GiB word as a name" name_case
expect_questions 1 2 20 1
expect_count "$kLengthMessage" 1
expect_total 60

finish
