#include "sheet/sheet_rows.h"

#include "sheet/csv_text.h"
#include "sheet/formula_guard.h"
#include "sheet/frame_notation.h"
#include "sheet/local_time.h"
#include "sheet/shown_text.h"

namespace {

// The frames' notation and the numbers are the program's own; only the name
// was typed. The sheet is UTF-8: a byte of the name that is not becomes U+FFFD.
std::string bowlerRow(const std::string& started, const FinishedGame& game,
                      const GameBowler& bowler) {
  std::string row = started + ',' + std::to_string(game.lane) + ',' + std::to_string(game.game) +
                    ',' + csvField(guardedText(wellFormedText(bowler.name)));
  for (const std::vector<Ball>& frame : splitFrames(bowler.balls)) {
    row += ',' + frameNotation(frame);
  }
  row += ',' + std::to_string(bowler.score) + ',' + ballsText(bowler.balls);
  row += kLineEnd;
  return row;
}

}  // namespace

std::string ballsText(const std::vector<Ball>& balls) {
  std::string text;
  for (const Ball& ball : balls) {
    if (!text.empty()) text += ' ';
    text += ball.foul ? std::string(kFoulText) : std::to_string(ball.pins);
  }
  return text;
}

std::string sheetRows(const FinishedGame& game) {
  const std::string started = localTimeText(game.started);
  std::string rows;
  for (const GameBowler& bowler : game.bowlers) rows += bowlerRow(started, game, bowler);
  return rows;
}
