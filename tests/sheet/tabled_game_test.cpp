#include "sheet/tabled_game.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "scoring/bowling_rules.h"
#include "sheet/frame_notation.h"

namespace {

constexpr Ball kFoul{0, true};

// Every ball a sheet can hold, and none (a game that stops short).
std::vector<std::vector<Ball>> ballChoices() {
  std::vector<std::vector<Ball>> choices = {{}, {kFoul}};
  for (int pins = 0; pins <= kPinCount; ++pins) choices.push_back({Ball{pins, false}});
  return choices;
}

// What the rules say of the balls, played one by one: the total of a whole
// game, else none; and the frames' notation as the sheet writes it.
struct Ruled {
  std::optional<int> total;
  std::array<std::string, kFrameCount> notations;
};

Ruled ruled(const std::vector<Ball>& balls) {
  const PlayedGame played = playGame(balls);
  Ruled result;
  const auto frames = frameSpans(balls);
  for (std::size_t frame = 0; frame < kFrameCount; ++frame) {
    result.notations[frame] = frameNotation(frames[frame]);
  }
  if (played.fault == PlayFault::None) result.total = played.total();
  return result;
}

std::optional<int> tabled(const std::vector<Ball>& balls,
                          const std::array<std::string, kFrameCount>& notations) {
  std::array<std::string_view, kFrameCount> written;
  for (std::size_t frame = 0; frame < kFrameCount; ++frame) written[frame] = notations[frame];
  return tabledGameTotal(balls, written);
}

}  // namespace

// Each frame looks ahead at most three balls: every three balls (or fewer, the
// game then short), at every frame, after frames of each kind (open, strikes
// owed a bonus, spares, fouls), with the game made whole by misses after them.
// The lookup says what the rules say, of the game, of it one ball longer and
// one shorter, and of a frame written wrong.
TEST(TabledGame, EveryFrameAtEveryPlaceIsWhatTheRulesPlay) {
  const std::vector<std::vector<Ball>> before = {{{1, false}, {2, false}},
                                                 {{10, false}},
                                                 {{3, false}, {7, false}},
                                                 {kFoul, {10, false}},
                                                 {kFoul, kFoul}};
  const auto choices = ballChoices();
  int checked = 0;
  int whole = 0;
  for (const auto& frame : before) {
    for (std::size_t place = 0; place < kFrameCount; ++place) {
      for (const auto& first : choices) {
        for (const auto& second : choices) {
          for (const auto& third : choices) {
            std::vector<Ball> balls;
            for (std::size_t index = 0; index < place; ++index) {
              balls.insert(balls.end(), frame.begin(), frame.end());
            }
            for (const auto* ball : {&first, &second, &third}) {
              balls.insert(balls.end(), ball->begin(), ball->end());
            }
            while (balls.size() < 24 && playGame(balls).fault == PlayFault::TooFewBalls) {
              balls.push_back({0, false});
            }
            const Ruled rules = ruled(balls);
            ASSERT_EQ(tabled(balls, rules.notations), rules.total) << checked;
            ++checked;
            if (!rules.total) continue;
            ++whole;

            std::vector<Ball> longer = balls;
            longer.push_back({0, false});
            EXPECT_EQ(tabled(longer, ruled(longer).notations), std::nullopt) << checked;
            std::vector<Ball> shorter(balls.begin(), balls.end() - 1);
            EXPECT_EQ(tabled(shorter, ruled(shorter).notations), std::nullopt) << checked;

            // One frame written wrong, a different frame each time.
            const std::size_t wrongFrame = static_cast<std::size_t>(checked) % kFrameCount;
            const std::string right = rules.notations[wrongFrame];
            std::string changed = right;
            changed[0] = changed[0] == 'X' ? '-' : 'X';
            for (const std::string& wrong : {std::string(), right + "-", changed, right + right}) {
              auto notations = rules.notations;
              notations[wrongFrame] = wrong;
              EXPECT_EQ(tabled(balls, notations), std::nullopt) << checked << " " << wrong;
            }
          }
        }
      }
    }
  }
  // Most windows are refused somewhere; enough whole games remain.
  EXPECT_GT(whole, 10000);
}

TEST(TabledGame, BallsTheRulesNeverTakeAreLeftToThem) {
  std::array<std::string, kFrameCount> notations;
  notations.fill("X");
  notations[kFrameCount - 1] = "XXX";
  std::vector<Ball> perfect(12, Ball{10, false});
  EXPECT_EQ(tabled(perfect, notations), 300);
  for (const Ball odd : {Ball{11, false}, Ball{-1, false}}) {
    std::vector<Ball> balls = perfect;
    balls[4] = odd;
    EXPECT_EQ(tabled(balls, notations), std::nullopt) << odd.pins;
  }
  perfect.resize(30, Ball{10, false});
  EXPECT_EQ(tabled(perfect, notations), std::nullopt);
}
