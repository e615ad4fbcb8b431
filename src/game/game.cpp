#include "game/game.h"

#include "console/console_screen.h"
#include "console/prompts.h"

namespace {

constexpr const char* kPlayerCountQuestion = " Please enter the number of players (1-6): ";
constexpr const char* kNameQuestion = " Please enter a name for player %d: ";
constexpr const char* kBadLengthMessage = " Name must be between 3 and 16 characters long.\n";
constexpr const char* kDuplicateMessage = " The name provided already exists.\n";
constexpr const char* kPlayAgainQuestion = " Would you like to play again? ";
constexpr std::size_t kNameQuestionCapacity = 64;
constexpr std::size_t kRetryQuestionCapacity = 128;

}  // namespace

// Once standard input has ended, the count and name questions could only be
// refused for ever; the registration gives up instead and reports false.
bool Game::setup() {
  setTitleAndSize(kConsoleWidth, kRegistrationHeight, kWindowTitle);

  int count = 0;
  do {
    drawTitleScreen();
    count = promptInt(kPlayerCountQuestion);
    if (inputEnded()) return false;
  } while (count < kFewestPlayers || count > kMostPlayers);
  players.resize(static_cast<std::size_t>(count));

  for (int index = 0; index < count; ++index) {
    drawTitleScreen();
    char question[kNameQuestionCapacity];
    formatInto(question, kNameQuestion, index + 1);
    std::string name = promptWord(question);
    NameCheck check = validateName(name);
    while (check != NameCheck::Valid) {
      if (inputEnded()) return false;
      drawTitleScreen();
      char retry[kRetryQuestionCapacity];
      formatInto(retry, "%s%s",
                 check == NameCheck::BadLength ? kBadLengthMessage : kDuplicateMessage, question);
      name = promptWord(retry);
      check = validateName(name);
    }
    players[static_cast<std::size_t>(index)].name = name;
  }

  frameNumber = 0;
  currentPlayer = count - 1;
  return true;
}

// Measured in columns, so that every name taken fits the board's name field;
// one of only marks takes none.
NameCheck Game::validateName(std::string_view name) const {
  const int width = columnWidth(name);
  if (width < kShortestName || width > kLongestName) return NameCheck::BadLength;
  for (const Player& player : players) {
    if (player.name == name) return NameCheck::Duplicate;
  }
  return NameCheck::Valid;
}

bool Game::advanceTurn() {
  const auto count = static_cast<std::int32_t>(players.size());
  if (count == 0) return false;
  currentPlayer = (currentPlayer + 1) % count;
  if (currentPlayer == 0) ++frameNumber;

  if (frameNumber <= kFrameCount) {
    Player& player = players[static_cast<std::size_t>(currentPlayer)];
    do {
      drawScoreboard();
    } while (!player.bowl(frameNumber));
    return true;
  }

  drawResults();
  if (!promptYesNo(kPlayAgainQuestion)) return false;
  ++gameNumber;
  players.clear();
  return setup();
}
