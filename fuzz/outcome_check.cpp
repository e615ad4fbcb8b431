/*
 * Holds the state and transcript a run left against what the reference makes of the same input,
 * and aborts with a message on stderr at the first difference. checkOutcome flattens the players'
 * frames into lists of balls that compare one to one with the reference's rolls, then reads the
 * transcript from its end backwards: the closing results first, then the series or trophy in what
 * stands before them. withMistakesTakenBack and checkSameGame serve another kind of check: the
 * input is changed in a way that must leave the game alone, and two runs are compared with each
 * other.
 */
#include "outcome_check.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "reference_game.h"
#include "screens/trophy_drawing.h"

namespace {

// The spaces at both ends count, since checkOutcome compares this byte for byte with the end of
// the transcript.
constexpr std::string_view kPlayAgainQuestion = " Would you like to play again? ";

[[noreturn]] void fail(const char* what, long expected, long actual) {
  std::fprintf(stderr, "outcome differs from the reference: %s: expected %ld, got %ld\n", what,
               expected, actual);
  std::abort();
}

void expectEqual(const char* what, long expected, long actual) {
  if (expected != actual) fail(what, expected, actual);
}

// Each ball of the player's frames, in order: its pins, and whether its box
// holds a foul.
std::vector<ReferenceBall> rollsOf(const Player& player) {
  std::vector<ReferenceBall> rolls;
  for (std::size_t index = 0; index < player.frames.size(); ++index) {
    const FrameRecord& frame = player.frames[index];
    rolls.push_back({frame.ball1, frame.fouls[0]});
    const bool tenth = index + 1 == static_cast<std::size_t>(kFrameCount);
    // A strike before the tenth frame has no second ball, so ball2 is passed over; in the tenth
    // the frame goes on after it.
    if (frame.ball1 == kPinCount && !tenth) continue;
    rolls.push_back({frame.ball2, frame.fouls[1]});
    // A strike or spare in the tenth earns a third ball: 10 and 3 make 13, 7 and 3 make 10, both
    // enough; 6 and 3 make 9 and end the frame after two.
    if (tenth && frame.ball1 + frame.ball2 >= kPinCount) {
      rolls.push_back({frame.extra, frame.fouls[2]});
    }
  }
  return rolls;
}

std::vector<std::string> wordsOf(std::string_view line) {
  std::vector<std::string> words;
  std::size_t at = 0;
  while (at < line.size()) {
    const std::size_t start = line.find_first_not_of(" \t\n\v\f\r", at);
    if (start == std::string_view::npos) break;
    // A word that runs to the end of the line gives npos here, which the clamp turns into the
    // line's size.
    const std::size_t end = std::min(line.find_first_of(" \t\n\v\f\r", start), line.size());
    words.emplace_back(line.substr(start, end - start));
    at = end;
  }
  return words;
}

// The views point into `text` and live no longer than it does. Empty lines are kept, as
// checkSeries looks for one, but a final '\n' adds none: "a\n\nb\n" gives "a", "" and "b".
std::vector<std::string_view> linesOf(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    lines.push_back(text.substr(0, end));
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return lines;
}

[[noreturn]] void seriesDiffers(const char* what, std::string_view shown) {
  std::fprintf(stderr, "the night's series differs from the reference: %s:\n%.*s\n", what,
               static_cast<int>(shown.size()), shown.data());
  std::abort();
}

// Through the transcript the series follows the trophy line by line: a
// heading, the column heads, a line per player, a blank, the best series.
// `beforeResults` is the transcript up to the winner's line.
void checkSeries(const ReferenceOutcome& expected, std::string_view beforeResults) {
  if (expected.earlierGames.empty()) {
    // A night's first game: the trophy and its blank line, as ever.
    if (!beforeResults.ends_with(std::string(kTrophyDrawing.back()) + "\n\n")) {
      seriesDiffers("a night's first game", beforeResults);
    }
    return;
  }
  const std::string_view transcript = beforeResults;
  // Searched from the end, since the series of an earlier game can stand higher up in the
  // transcript.
  const std::size_t at = transcript.rfind("Night's series: ");
  if (at == std::string_view::npos) seriesDiffers("no series", transcript);
  const std::vector<std::string_view> lines = linesOf(transcript.substr(at));
  const ReferenceSeries series = referenceSeries(expected);
  // earlierGames leaves out the game just finished: after two replays by the same players it holds
  // 2, and the heading must say 3.
  const std::size_t games = expected.earlierGames.size() + 1;
  if (wordsOf(lines[0]).at(2) != std::to_string(games)) seriesDiffers("game count", lines[0]);
  const std::size_t players = series.bowlerWords.size();
  // Two heading lines, one line per player, a blank and at least one line for the best series;
  // lines[2 + i] below relies on this check.
  if (lines.size() < players + 4) seriesDiffers("too few lines", transcript.substr(at));
  for (std::size_t i = 0; i < players; ++i) {
    // With "Ann 150 160 170 480 160" wanted, "Ann 170 480 160" passes: the name agrees and the
    // three words after it are the last three wanted. Four words are the least: name, one score,
    // total and average.
    const std::vector<std::string> shown = wordsOf(lines[2 + i]);
    const std::vector<std::string>& want = series.bowlerWords[i];
    // The latest games where more do not fit: the shown scores end the list.
    const bool suffix = shown.size() >= 4 && shown.size() <= want.size() &&
                        shown.front() == want.front() &&
                        std::equal(shown.begin() + 1, shown.end(), want.end() - (shown.size() - 1));
    if (!suffix) seriesDiffers("a player's line", lines[2 + i]);
  }
  // The best series may be broken over several lines; they are joined by spaces up to the first
  // empty line, to compare with the reference's single line.
  std::string best;
  for (std::size_t i = players + 3; i < lines.size() && !lines[i].empty(); ++i) {
    best += (best.empty() ? "" : " ") + std::string(lines[i]);
  }
  if (best != series.best) seriesDiffers(("the best series, not " + series.best).c_str(), best);
}

}  // namespace

// The order of the checks guards the indexing: the player count is compared before the players are
// walked in step, the number of balls before the single balls are, both for each player and for
// the game's own list.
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
    // A registration cut short has a slot for each player asked for, named or not. The names were
    // compared above; no frame may have been begun.
    if (!expected.registered) {
      expectEqual("frames of a player never registered", 0, static_cast<long>(got.frames.size()));
      continue;
    }
    expectEqual("frames played", kFrameCount, static_cast<long>(got.frames.size()));
    const std::vector<ReferenceBall> rolls = rollsOf(got);
    expectEqual("balls taken", static_cast<long>(want.rolls.size()),
                static_cast<long>(rolls.size()));
    for (std::size_t ball = 0; ball < rolls.size(); ++ball) {
      expectEqual("pins of a ball", want.rolls[ball], rolls[ball].pins);
      expectEqual("a ball's foul", want.fouls[ball], rolls[ball].foul);
    }
    const std::vector<int> scores = referenceFrameScores(want.rolls);
    for (std::size_t frame = 0; frame < scores.size(); ++frame) {
      expectEqual("frame score", scores[frame], got.frames[frame].score);
    }
    // Twelve strikes make ten frames of 30, so 300 is the most a game can reach.
    if (got.total() > 300) fail("total above 300", 300, got.total());
  }
  if (expected.registered) {
    expectEqual("balls kept", static_cast<long>(expected.balls.size()),
                static_cast<long>(game.balls.size()));
    for (std::size_t ball = 0; ball < game.balls.size(); ++ball) {
      expectEqual("a kept ball", expected.balls[ball].pins, game.balls[ball].pins);
      expectEqual("a kept ball's foul", expected.balls[ball].foul, game.balls[ball].foul);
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
    checkSeries(expected, transcript.substr(0, transcript.size() - ending.size()));
  }
  // Only the end of the input leaves a registration unfinished.
  if (!expected.registered) expectEqual("input ended", 1, run.inputEnded);
}

// Copies the edited lines piece by piece, with a ball and an undo before each chosen line. The
// same text and seed give the same result, and without pin lines nothing is inserted.
std::string withMistakesTakenBack(std::string_view typed, std::uint32_t seed) {
  // The lines as edited: their line ends are the ones the reference counts.
  const std::string lines = typedLines(typed);
  const std::string_view input = lines;
  // `bound` must not be zero. The low eight bits are dropped because in a generator of this kind,
  // modulo a power of two, they repeat after few steps.
  const auto draw = [&seed](std::size_t bound) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 8) % bound;
  };
  const std::vector<PinLine> pinLines = playReference(input).pinLines;
  std::vector<PinLine> chosen;
  const std::size_t mistakes = pinLines.empty() ? 0 : 1 + draw(3);
  // A line may be drawn twice; its two mistakes then follow one another, with nothing copied
  // between them.
  for (std::size_t i = 0; i < mistakes; ++i) chosen.push_back(pinLines[draw(pinLines.size())]);
  // Sorted because the loop below goes through the input once, from front to back.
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
    // Never more than the question accepts: after a 7, mostPins is 3 and this draws 0 to 3. A
    // refused number would leave the undo to take back a ball of the real game.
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
  // Equal balls alone would not be enough: an undo has to roll back the players' frames and scores
  // as well.
  if (!(expected.players == actual.players) || expected.balls != actual.balls) {
    std::fprintf(stderr, "mistakes taken back left other players or balls\n");
    std::abort();
  }
}
