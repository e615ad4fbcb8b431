#include "outcome_check.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "reference_game.h"

namespace {

constexpr std::string_view kPlayAgainQuestion = " Would you like to play again? ";

[[noreturn]] void fail(const char* what, long expected, long actual) {
  std::fprintf(stderr, "outcome differs from the reference: %s: expected %ld, got %ld\n", what,
               expected, actual);
  std::abort();
}

void expectEqual(const char* what, long expected, long actual) {
  if (expected != actual) fail(what, expected, actual);
}

std::vector<int> rollsOf(const Player& player) {
  std::vector<int> rolls;
  for (std::size_t index = 0; index < player.frames.size(); ++index) {
    const FrameRecord& frame = player.frames[index];
    rolls.push_back(frame.ball1);
    const bool tenth = index + 1 == static_cast<std::size_t>(kFrameCount);
    if (frame.ball1 == kPinCount && !tenth) continue;
    rolls.push_back(frame.ball2);
    if (tenth && frame.ball1 + frame.ball2 >= kPinCount) rolls.push_back(frame.extra);
  }
  return rolls;
}

}  // namespace

void checkOutcome(std::string_view input, const ProgramRun& run, std::string_view transcript) {
  const ReferenceOutcome expected = playReference(input);
  const Game& game = run.game;
  expectEqual("game number", expected.gameNumber, game.gameNumber);
  expectEqual("lane number", 1, game.laneNumber);
  expectEqual("player count", static_cast<long>(expected.players.size()),
              static_cast<long>(game.players.size()));
  for (std::size_t i = 0; i < expected.players.size(); ++i) {
    const ReferencePlayer& want = expected.players[i];
    const Player& got = game.players[i];
    if (want.name != got.name) {
      std::fprintf(stderr, "name of player %zu: expected \"%s\", got \"%s\"\n", i + 1,
                   want.name.c_str(), got.name.c_str());
      std::abort();
    }
    expectEqual("ball index at the end", 0, got.ballIndex);
    if (!expected.registered) {
      expectEqual("frames of a player never registered", 0, static_cast<long>(got.frames.size()));
      continue;
    }
    expectEqual("frames played", kFrameCount, static_cast<long>(got.frames.size()));
    const std::vector<int> rolls = rollsOf(got);
    expectEqual("balls taken", static_cast<long>(want.rolls.size()),
                static_cast<long>(rolls.size()));
    for (std::size_t ball = 0; ball < rolls.size(); ++ball) {
      expectEqual("pins of a ball", want.rolls[ball], rolls[ball]);
    }
    const std::vector<int> scores = referenceFrameScores(want.rolls);
    for (std::size_t frame = 0; frame < scores.size(); ++frame) {
      expectEqual("frame score", scores[frame], got.frames[frame].score);
    }
    if (got.total() > 300) fail("total above 300", 300, got.total());
  }
  if (expected.registered) {
    expectEqual("balls kept", static_cast<long>(expected.balls.size()),
                static_cast<long>(game.balls.size()));
    for (std::size_t ball = 0; ball < game.balls.size(); ++ball) {
      expectEqual("a kept ball", expected.balls[ball], game.balls[ball]);
    }
    expectEqual("frame number once the game is over", kFrameCount + 1, game.frameNumber);
    expectEqual("current player once the game is over", 0, game.currentPlayer);
    // The run ended at the play-again question under the results.
    std::string ending = referenceResultsText(expected).append(kPlayAgainQuestion);
    if (run.inputEnded) ending += '\n';
    if (!transcript.ends_with(ending)) {
      std::fprintf(stderr, "the output does not end with the expected results:\n%s\n",
                   ending.c_str());
      std::abort();
    }
  }
  // Only the end of the input leaves a registration unfinished.
  if (!expected.registered) expectEqual("input ended", 1, run.inputEnded);
}

std::string withMistakesTakenBack(std::string_view typed, std::uint32_t seed) {
  // The lines as edited: their line ends are the ones the reference counts.
  const std::string lines = typedLines(typed);
  const std::string_view input = lines;
  const auto draw = [&seed](std::size_t bound) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 8) % bound;
  };
  const std::vector<PinLine> pinLines = playReference(input).pinLines;
  std::vector<PinLine> chosen;
  const std::size_t mistakes = pinLines.empty() ? 0 : 1 + draw(3);
  for (std::size_t i = 0; i < mistakes; ++i) chosen.push_back(pinLines[draw(pinLines.size())]);
  std::sort(chosen.begin(), chosen.end(),
            [](const PinLine& a, const PinLine& b) { return a.line < b.line; });

  std::string mended;
  std::size_t line = 0;
  std::size_t lineStart = 0;
  std::size_t copied = 0;
  for (const PinLine& pin : chosen) {
    // The chosen line holds a word, so each line before it ends in '\n'.
    for (; line < pin.line; ++line) lineStart = input.find('\n', lineStart) + 1;
    mended.append(input.substr(copied, lineStart - copied));
    copied = lineStart;
    const std::size_t pins = draw(static_cast<std::size_t>(pin.mostPins) + 1);
    mended += std::to_string(pins) + "\nundo\n";
  }
  mended.append(input.substr(copied));
  return mended;
}

void checkSameGame(const Game& expected, const Game& actual) {
  expectEqual("game number with mistakes taken back", expected.gameNumber, actual.gameNumber);
  expectEqual("frame number with mistakes taken back", expected.frameNumber, actual.frameNumber);
  expectEqual("current player with mistakes taken back", expected.currentPlayer,
              actual.currentPlayer);
  if (!(expected.players == actual.players) || expected.balls != actual.balls) {
    std::fprintf(stderr, "mistakes taken back left other players or balls\n");
    std::abort();
  }
}
