/*
 * Writes the typed lines of a whole game from a seed, and plays a list of typed lines through a
 * full run on an in-memory console. gameScript draws the balls turn by turn, has linesInTurnOrder
 * lay them out and appends the last "n"; playScriptedGame types its lines into a ConsoleFixture
 * and copies out what the device recorded. The two share no state, so a script written by hand
 * plays just as well.
 */
#include "support/scripted_game.h"

#include "run/application.h"
#include "support/console_fixture.h"
#include "support/game_lines.h"

namespace {

constexpr int kFrames = 10;
constexpr int kPins = 10;
const char* const kDefaultNames[] = {"Ann", "Bob", "Cleo", "Dmitri", "Eve", "Frank"};
// "x" is a strike where ten pins stand, so the refused word is another.
const char* const kRefusedAnswers[] = {"11", "y", "-1", "4.0"};

// A generator of our own: the same balls with every compiler and library.
class BallDrawer {
 public:
  explicit BallDrawer(unsigned seed) : state_(seed * 2654435761u + 1u) {}
  int below(int bound) {
    // The lowest bit of this state merely alternates, so the draw is taken from bit 16 up. `bound`
    // must be above zero.
    state_ = state_ * 1103515245u + 12345u;
    return static_cast<int>((state_ >> 16) % static_cast<unsigned>(bound));
  }
  // Strikes and spares come more often than a fair draw would give them.
  int ball(int standing) {
    // With ten standing, a strike comes at 1/4 + 3/4 x 1/11, about 32 times in 100.
    const int roll = below(4);
    if (roll == 0) return standing;
    return below(standing + 1);
  }

 private:
  unsigned state_;
};

void addBall(std::vector<std::string>& lines, BallDrawer& drawer, int pins) {
  // These draws come from the same generator as the balls, so a change here changes all later
  // balls of a seed.
  if (drawer.below(12) == 0) lines.push_back(kRefusedAnswers[drawer.below(4)]);
  lines.push_back(std::to_string(pins));
}

}  // namespace

ScriptedGame playScriptedGame(const std::vector<std::string>& lines, Coord size,
                              Coord largestWindow, int viewRows) {
  ScriptedGame game;
  {
    ConsoleFixture console(size, largestWindow, viewRows);
    console.type(lines);
    game.game = playWholeRun().game;
    game.screens = console.shots();
    game.viewTops = console.viewTops();
    game.finalScreen = console.screen();
  }
  for (std::string line : lines) {
    if (line.empty() || line.back() != '\n') line += '\n';
    game.lines.push_back(std::move(line));
  }
  return game;
}

std::vector<std::string> gameScript(int players, unsigned seed,
                                    const std::vector<std::string>& names) {
  BallDrawer drawer(seed);
  std::vector<TypedPlayer> typed(static_cast<std::size_t>(players));
  for (std::size_t index = 0; index < typed.size(); ++index) {
    // A short `names` is filled by position: with one name given, the second player is Bob.
    typed[index].name = index < names.size() ? names[index] : kDefaultNames[index % 6];
  }
  // Drawn in the order of turns, so each seed keeps its balls.
  for (int frame = 1; frame <= kFrames; ++frame) {
    for (TypedPlayer& player : typed) {
      std::vector<std::string>& lines = player.frames.emplace_back();
      const int first = drawer.ball(kPins);
      addBall(lines, drawer, first);
      const bool lastFrame = frame == kFrames;
      if (first == kPins && !lastFrame) continue;
      const int standing = first == kPins ? kPins : kPins - first;
      const int second = drawer.ball(standing);
      addBall(lines, drawer, second);
      if (!lastFrame) continue;
      if (first == kPins || first + second == kPins) {
        // After a strike and a 4, six pins stand; after two strikes or a spare, ten do.
        const int third =
            drawer.ball(first == kPins && second != kPins ? standing - second : kPins);
        addBall(lines, drawer, third);
      }
    }
  }
  std::vector<std::string> lines = linesInTurnOrder(typed);
  lines.push_back("n");
  return lines;
}
