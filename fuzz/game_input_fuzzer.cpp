// Runs the whole program — registration, games, replays — on any input typed
// at an in-memory console, and holds its outcome against the reference reading.
#include <clocale>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "outcome_check.h"
#include "program_run.h"
#include "transcript_device.h"

namespace {

// Every so many inputs one is run a second time: a run that differs from the
// first shows state carried over from the input before.
constexpr unsigned kRepeatEvery = 16;
// Every so many inputs, mistyped balls taken back at once are put into one:
// the game it leaves must not change.
constexpr unsigned kMistakesEvery = 4;
// A console as a user starts one, on a display roomy enough for six players.
constexpr Coord kConsoleStart = kDefaultConsoleSize;
constexpr Coord kLargestWindow{200, 100};

struct CheckedRun {
  ScreenBuffer screen;
  Game game;
};

CheckedRun runChecked(std::string_view input) {
  ProgramRun run = runProgram(
      input, std::make_unique<TranscriptDevice>(ScreenBuffer(kConsoleStart, kLargestWindow)));
  const auto& device = static_cast<const TranscriptDevice&>(*run.device);
  checkOutcome(input, run, device.transcriptTail());
  return {device.screen(), run.game};
}

std::uint32_t hashOf(std::string_view input) {
  std::uint32_t hash = 2166136261u;
  for (const char byte : input) hash = (hash ^ static_cast<unsigned char>(byte)) * 16777619u;
  return hash;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static unsigned runs = 0;
  // Names are measured in the locale's columns: half the inputs are read in
  // UTF-8, the others a byte a column.
  std::setlocale(LC_CTYPE, size % 2 == 0 ? "C.UTF-8" : "C");
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const CheckedRun first = runChecked(input);
  ++runs;
  if (runs % kRepeatEvery == 0 && !(runChecked(input).screen == first.screen)) {
    std::fprintf(stderr, "the same input gave another screen on its second run\n");
    std::abort();
  }
  if (runs % kMistakesEvery == 0) {
    const std::string mended = withMistakesTakenBack(input, hashOf(input));
    checkSameGame(first.game, runChecked(mended).game);
  }
  return 0;
}
