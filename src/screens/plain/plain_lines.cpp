/*
 * Words the game's questions, refusals, balls and results as lines of text, returned to the caller
 * and built afresh from the views passed in. A ball is told by comparing the bowler's record
 * before and after it: madeBy names the throw from the rack it met, and finalFrames, taken on both
 * records, shows which frames the ball settled. results finds the winners with BestTotal, adds the
 * night's series and closes with leagueLines. Longer sentences are broken by wrapped.
 */
#include "screens/plain/plain_lines.h"

#include <cstddef>
#include <cstdint>

#include "console/console_operations.h"
#include "platform/text/listed_names.h"
#include "scoring/frame_record.h"
#include "screens/best_total.h"
#include "screens/plain/plain_league_lines.h"
#include "screens/series_table.h"

namespace {

std::string pinsWord(int pins) {
  if (pins == 0) return "no pins";
  return std::to_string(pins) + (pins == 1 ? " pin" : " pins");
}

// "Ann", "Ann and Bob", "Ann, Bob and Cyd".
bool isFinal(const std::vector<FrameRecord>& frames, std::size_t index) {
  // The last frame is final once it is complete, whatever its extra; an earlier one is final when
  // its extra is 0. The index must be that of a completed frame, which the loop in finalFrames
  // checks first.
  return index + 1 == static_cast<std::size_t>(kFrameCount) || frames[index].extra == 0;
}

// How many of the completed frames have their final score: the earliest ones.
std::size_t finalFrames(const Player& player) {
  // Stops at the first frame that is not final, so the count doubles as the number of the last
  // frame in an unbroken run, and totals never skip a frame.
  std::size_t count = 0;
  while (count < player.frames.size() && isFinal(player.frames, count)) ++count;
  return count;
}

int totalThrough(const Player& player, std::size_t frames) {
  int total = 0;
  // The count must not pass the completed frames; callers give it what finalFrames returned for
  // the same player.
  for (std::size_t i = 0; i < frames; ++i) total += player.frames[i].score;
  return total;
}

// The answers the ball question takes where `question` stands.
std::string answersTaken(const BallQuestionView& question) {
  std::string answers = "0 to " + std::to_string(question.pinsStanding);
  // The list follows the rack, so a refusal offers only what this ball can take. With 7 pins
  // standing, a spare possible and a ball to take back, it reads "0 to 7, /, -, f, undo or score".
  if (question.pinsStanding == kPinCount) answers += ", x";
  if (question.spareMayBe) answers += ", /";
  answers += ", -, f";
  if (question.mayTakeBack) answers += ", undo";
  return answers + " or score";
}

// What the ball made, as a bowler says it.
std::string madeBy(const BallTaken& ball) {
  const Player& before = ball.before;
  // Read from the record before the ball, because the one after it already counts the pins that
  // fell.
  const int standing = before.pinsStanding(ball.frame);
  const bool fresh = before.meetsFreshRack(ball.frame);
  std::string made;
  // Tested first, so that a foul is never told as a strike, a spare or a count.
  if (ball.taken.foul) {
    made = "a foul";
  } else if (fresh && ball.taken.pins == kPinCount) {
    made = "a strike";
  } else if (!fresh && ball.taken.pins == standing) {
    // The ball took all that an earlier one had left: 3 of 3 standing reads "3, a spare".
    made = std::to_string(ball.taken.pins) + ", a spare";
  } else {
    made = pinsWord(ball.taken.pins);
  }
  // An open frame ends at its second ball, without a strike or a spare.
  const Player& after = ball.game.players[static_cast<std::size_t>(ball.bowler)];
  // The list of completed frames has grown, so this ball ended its frame. With 6 and then 3 the
  // sum stays below ten, and the line becomes "3 pins, an open frame".
  if (after.frames.size() > before.frames.size() && ball.ball == 2) {
    const FrameRecord& frame = after.frames.back();
    if (frame.ball1 != kPinCount && frame.ball1 + frame.ball2 != kPinCount) {
      made += ", an open frame";
    }
  }
  return made;
}

}  // namespace

namespace plain {

std::string playerCountQuestion() {
  return "How many are playing, 1 to 6? ";
}

std::string playerCountRefusal() {
  return "Refused: answer a number from 1 to 6.";
}

std::string nameQuestion(int index) {
  return "Name of player " + std::to_string(index + 1) + ", 3 to 16 characters: ";
}

std::string nameRefusal(NameRefusal refusal) {
  // Any other value gets the sentence on length, so this is to be called only after a refusal.
  if (refusal == NameRefusal::Duplicate) return "Refused: that name is taken; each must differ.";
  return "Refused: a name takes 3 to 16 characters.";
}

std::vector<std::string> gameBegins(const GameView& game) {
  std::vector<std::string> names;
  for (const Player& player : game.players) names.push_back(player.name);
  std::vector<std::string> lines =
      wrapped("Game " + std::to_string(game.gameNumber) + ", lane " +
              std::to_string(game.laneNumber) + ", bowling in turn: " + listedNames(names) + ".");
  lines.emplace_back("Answer each ball with a count, x, /, -, f for a foul, undo or score.");
  return lines;
}

// A frame's first ball always meets ten pins: heard at every ball, saying so
// would only lengthen the game.
std::string ballQuestion(const BallQuestionView& question) {
  const int standing = question.pinsStanding;
  const std::string asked = question.bowler + ", frame " + std::to_string(question.frame) +
                            ", ball " + std::to_string(question.ball);
  if (question.ball == 1) return asked + ": ";
  return asked + ", " + std::to_string(standing) + (standing == 1 ? " pin" : " pins") +
         " standing: ";
}

std::string ballRefusal(const BallQuestionView& question, BallRefusal refusal) {
  const std::string standing = std::to_string(question.pinsStanding);
  switch (refusal) {
    case BallRefusal::TooManyPins:
      return "Refused: only " + standing +
             (question.pinsStanding == 1 ? " pin stands." : " pins stand.");
    case BallRefusal::NoSpareHere:
      return "Refused: / is a spare, and all 10 pins stand. Answer x for a strike.";
    case BallRefusal::NotAllTenStanding:
      return "Refused: x is all ten, and only " + standing +
             (question.pinsStanding == 1 ? " stands." : " stand.") + " Answer / for a spare.";
    case BallRefusal::NothingToTakeBack:
      return "Refused: no ball to take back yet.";
    // Goes on to the general line after the switch, which lists the answers this ball does take.
    case BallRefusal::NotAnAnswer:
      break;
  }
  return "Refused: answer " + answersTaken(question) + ".";
}

std::vector<std::string> ballTaken(const BallTaken& ball) {
  const Player& before = ball.before;
  const Player& after = ball.game.players[static_cast<std::size_t>(ball.bowler)];
  // The difference between the two counts is the run of frames this ball settled, which may be
  // none, one or several.
  const std::size_t finalBefore = finalFrames(before);
  const std::size_t finalAfter = finalFrames(after);
  const std::string made = after.name + ": " + madeBy(ball) + ".";
  std::string tail;
  if (finalAfter > finalBefore) {
    // Counts of 2 before and 4 after give i = 2 and 3. With scores of 17 and 7 that reads "Frame 3
    // scored 17, frame 4 scored 7", and the total through frame 4 follows.
    for (std::size_t i = finalBefore; i < finalAfter; ++i) {
      tail += (i == finalBefore ? "Frame " : ", frame ") + std::to_string(i + 1) + " scored " +
              std::to_string(after.frames[i].score);
    }
    tail += ", total " + std::to_string(totalThrough(after, finalAfter)) + ".";
  }
  // A total that did not change was said with the ball that settled it.
  if (tail.empty()) return {made};
  const std::string line = made + " " + tail;
  if (columnWidth(line) <= kPlainLineWidth) return {line};
  // Too long to hear as one: what it made, then the frames, each with the name.
  tail[0] = static_cast<char>(tail[0] - 'A' + 'a');
  return {made, after.name + ", " + tail};
}

std::string ballTakenBack(const BallTaken& ball) {
  // Only the count is said, without strike or spare: a strike taken back reads "10 pins".
  const std::string what = ball.taken.foul ? "a foul" : pinsWord(ball.taken.pins);
  return "Took back " + ball.before.name + "'s frame " + std::to_string(ball.frame) + ", ball " +
         std::to_string(ball.ball) + ": " + what + ".";
}

std::vector<std::string> score(const GameView& game) {
  std::vector<std::string> lines;
  for (const Player& player : game.players) {
    // Final frames and completed frames may differ while a strike or spare waits for its bonus.
    // With three completed and two final for 30 points, the line reads "30 through frame 2,
    // bowling frame 4."
    const std::size_t final = finalFrames(player);
    std::string line = player.name + ": ";
    if (final == 0) {
      line += "no frame scored yet";
    } else {
      line +=
          std::to_string(totalThrough(player, final)) + " through frame " + std::to_string(final);
    }
    // Once all the frames are complete there is no next one to name.
    if (player.frames.size() < static_cast<std::size_t>(kFrameCount)) {
      line += ", bowling frame " + std::to_string(player.frames.size() + 1);
    }
    lines.push_back(line + ".");
  }
  return lines;
}

std::vector<std::string> results(const ResultsView& results) {
  const GameView& game = results.game;
  std::vector<std::string> lines = {"Game " + std::to_string(game.gameNumber) + " is over."};
  BestTotal best;
  int team = 0;
  for (const Player& player : game.players) {
    // All players are offered before the outcome is worded, because a later one may beat or tie
    // the best so far. One name left in best is a winner, more are a tie.
    best.offer(player.name, player.total());
    team += player.total();
  }
  for (const Player& player : game.players) {
    lines.push_back(player.name + " scored " + std::to_string(player.total()) + ".");
  }
  const std::string points =
      std::to_string(best.total) + (best.total == 1 ? " point." : " points.");
  const std::string outcome = best.names.size() == 1
                                  ? best.names.front() + " wins with " + points
                                  : "A tie between " + listedNames(best.names) + ", with " + points;
  for (std::string& line : wrapped(outcome)) lines.push_back(std::move(line));
  // In a match, each team's total in the lane's place.
  if (results.match.teams.empty()) {
    lines.push_back("The team scored " + std::to_string(team) + " points.");
  }
  for (const TeamResult& side : results.match.teams) {
    // A pending team is passed over, as its total is not in yet.
    if (!side.pending)
      lines.push_back(side.team + " scored " + std::to_string(side.scratch) + " points.");
  }

  const NightSeries& series = results.series;
  // After a single game the series would only repeat the score just told.
  if (nightGameCount(series) > 1) {
    const std::string games = std::to_string(nightGameCount(series)) + " games";
    BestTotal bestSeries;
    for (const BowlerSeries& bowler : series.bowlers) {
      // These totals are without handicap; leagueLines adds those with it.
      lines.push_back(bowler.name + "'s series: " + std::to_string(seriesTotal(bowler)) + " in " +
                      games + ", average " + std::to_string(seriesAverage(bowler)) + ".");
      bestSeries.offer(bowler.name, seriesTotal(bowler));
    }
    const std::string total = std::to_string(bestSeries.total) + " points.";
    const std::string best =
        bestSeries.names.size() == 1
            ? "Best series: " + bestSeries.names.front() + " with " + total
            : "Best series: a tie between " + listedNames(bestSeries.names) + ", with " + total;
    for (std::string& line : wrapped(best)) lines.push_back(std::move(line));
  }
  // Needs no test here, since it returns nothing where there is neither a match nor a handicap.
  for (std::string& line : leagueLines(results)) lines.push_back(std::move(line));
  return lines;
}

std::string playAgainQuestion() {
  return "Play again? yes for new bowlers, same for these, undo, or no: ";
}

std::vector<std::string> wrapped(const std::string& text, int width) {
  // Fills each line with as many words as fit before starting the next. At a width of 10, "Ann and
  // Bob won" becomes "Ann and" and "Bob won", because "Ann and Bob" takes 11 columns.
  std::vector<std::string> lines;
  std::string line;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find(' ', start);
    if (end == std::string::npos) end = text.size();
    const std::string word = text.substr(start, end - start);
    const std::string longer = line.empty() ? word : line + ' ' + word;
    // An empty line takes any word, so a word wider than the limit stands uncut on its own line
    // and no empty line is put out before it.
    if (!line.empty() && columnWidth(longer) > width) {
      lines.push_back(line);
      line = word;
    } else {
      line = longer;
    }
    // Steps over the space. After the last word, end is the text's size, so start passes it and
    // the loop stops.
    start = end + 1;
  }
  // Puts out the last line, still being filled when the words ran out; an empty text gives no
  // lines at all.
  if (!line.empty()) lines.push_back(line);
  return lines;
}

}  // namespace plain
