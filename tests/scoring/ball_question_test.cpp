#include <gtest/gtest.h>

#include "console/console_screen.h"
#include "scoring/player.h"
#include "support/console_fixture.h"

namespace {

constexpr int kQuestionRow = 8;

TEST(BallQuestion, SeveralAnswersOnOneLineAreTakenOneByOneOnTheQuestionRow) {
  ConsoleFixture console;
  console.type({"12 13 5"});
  moveCursor(0, kQuestionRow);
  Player player;
  EXPECT_FALSE(player.bowl(1));
  EXPECT_EQ(player.current.ball1, 5);
  // The 12 moved the cursor below; the 13 came without typing, so the third
  // question followed the second on the same row.
  EXPECT_EQ(console.screen().trimmedRowText(kQuestionRow),
            std::string(38, ' ') + " How many pins were hit on this bowl?");
  EXPECT_EQ(console.screen().cursor(), (Coord{76, kQuestionRow}));
}

}  // namespace
