#!/usr/bin/env bash
# A word of 1 GiB at the game's questions, through a pipe: read in bounded
# memory, and still one answer (as a pin count, refused; as a yes, no).
set -uo pipefail
program=${1:?usage: huge_word_game.sh /path/to/tenvale}
source "$(dirname "$0")/support/piped_run.bash"
require_tools head tr timeout grep sed

pins_case() { printf '1\nAnn\n'; repeat_byte 9 1G; printf '\n'; threes; printf 'n\n'; }
run_case "1 GiB of digits as a pin count" pins_case
expect_questions 1 1 21 1
expect_total 60

again_case() { printf '1\nAnn\n'; threes; repeat_byte y 1G; printf '\n1\nBob\n'; threes; printf 'n\n'; }
run_case "1 GiB of y as the play-again answer" again_case
expect_questions 1 1 20 1
expect_total 60

finish
