/*
 * Asks one bowler for one ball and turns the typed word into a BallAnswer. The loop puts the
 * question, reports the word to the presentation, then tries undo, foul and score before
 * judgeCount weighs it as a mark or a number. Refusals and score requests go round again with the
 * same question.
 */
#include "game/ball_question.h"

#include <cstddef>

#include "console/prompts.h"
#include "screens/board_presentation.h"

namespace {

struct Judged {
  bool taken = false;
  int pins = 0;
  BallRefusal refusal = BallRefusal::NotAnAnswer;
};

// A count or a mark, against the pins standing for the player's next ball.
Judged judgeCount(const Player& player, std::int32_t frameNumber, const Answer& answer) {
  const int standing = player.pinsStanding(frameNumber);
  switch (sheetMarkOf(answer.text)) {
    case SheetMark::Strike:
      if (standing != kPinCount) return {.refusal = BallRefusal::NotAllTenStanding};
      return {.taken = true, .pins = kPinCount};
    case SheetMark::Spare:
      // On a fresh rack the standing pins are all ten, so without this test the mark would count
      // as a strike.
      if (player.meetsFreshRack(frameNumber)) return {.refusal = BallRefusal::NoSpareHere};
      return {.taken = true, .pins = standing};
    case SheetMark::Miss:
      return {.taken = true, .pins = 0};
    case SheetMark::None:
      break;
  }
  if (player.accepts(frameNumber, answer.number)) return {.taken = true, .pins = answer.number};
  // A word that is no number comes as -1, so it cannot exceed the standing pins and gets the last
  // refusal.
  if (answer.number > standing) return {.refusal = BallRefusal::TooManyPins};
  return {.refusal = BallRefusal::NotAnAnswer};
}

BallQuestionView questionOf(const Player& player, std::int32_t frameNumber, bool mayTakeBack) {
  return {player.name,
          frameNumber,
          static_cast<std::int32_t>(player.ballIndex) + 1,
          player.pinsStanding(frameNumber),
          !player.meetsFreshRack(frameNumber),
          mayTakeBack};
}

}  // namespace

BallAnswer askForBall(Presentation& shown, const GameView& game, std::int32_t frameNumber,
                      bool mayTakeBack) {
  const Player& player = game.players[static_cast<std::size_t>(game.currentPlayer)];
  const BallQuestionView question = questionOf(player, frameNumber, mayTakeBack);
  for (;;) {
    const Answer answer = promptAnswer(shown.ballQuestion(question).c_str());
    shown.answered(answer.text, shownAsTyped(answer));
    if (isUndo(answer.text)) {
      if (mayTakeBack) return {.takeBack = true};
      shown.ballRefused(question, BallRefusal::NothingToTakeBack);
      continue;
    }
    if (isFoul(answer.text)) return {.foul = true};
    if (isScore(answer.text)) {
      shown.scoreAsked(game);
      continue;
    }
    const Judged judged = judgeCount(player, frameNumber, answer);
    // At the end of input the text is empty and the number 0, judged as a count; the flag tells it
    // from a typed 0.
    if (judged.taken) return {.pins = judged.pins, .unanswered = answer.text.empty()};
    shown.ballRefused(question, judged.refusal);
  }
}

BallAnswer askForBall(const Player& player, std::int32_t frameNumber, bool mayTakeBack) {
  BoardPresentation board;
  board.askBelowCursor();
  // A view of lane 1, game 1, with this player alone at index 0.
  return askForBall(board, {1, 1, {player}, 0}, frameNumber, mayTakeBack);
}
