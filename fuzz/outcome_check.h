#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "program_run.h"

// Compares what the program made of `input` with the reference reading of it:
// the game number, the registration, every accepted ball and every frame's
// score, and, when a game was finished, the results as the program last wrote
// them (`transcript`, the end of its output). On a difference it says what differs and aborts,
// which the fuzzer reports as a finding.
void checkOutcome(std::string_view input, const ProgramRun& run, std::string_view transcript);

// The lines typed as `input`, edited, with up to three mistyped balls, each
// taken back by an undo on the line after it, put in front of lines whose first
// word answers a pin question (the reference's `pinLines`); which ones and how
// many pins come from `seed`.
std::string withMistakesTakenBack(std::string_view input, std::uint32_t seed);

// The game that `input` left equals the one it left with mistakes taken back.
void checkSameGame(const Game& expected, const Game& actual);
