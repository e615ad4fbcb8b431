#include "scoring/ball_question.h"

#include "console/console_operations.h"
#include "console/prompts.h"

namespace {
constexpr const char* kBallQuestion = " How many pins were hit on this bowl? ";
}  // namespace

BallAnswer askForBall(const Player& player, std::int32_t frameNumber, bool mayTakeBack) {
  const int questionRow = cursorPosition().row;
  for (;;) {
    // A refused answer is blanked and the question put again on its own row.
    moveCursor(cursorPosition().column, questionRow);
    clearRows(questionRow);
    const Answer answer = promptAnswer(kBallQuestion);
    if (mayTakeBack && isUndo(answer.text)) return {.takeBack = true};
    if (isFoul(answer.text)) return {.foul = true};
    if (player.accepts(frameNumber, answer.number)) {
      return {.pins = answer.number, .unanswered = answer.text.empty()};
    }
  }
}
