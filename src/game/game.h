#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "game/name_check.h"
#include "scoring/player.h"

inline constexpr int kFewestPlayers = 1;
inline constexpr int kMostPlayers = 6;
inline constexpr int kConsoleWidth = 84;
inline constexpr int kRegistrationHeight = 30;
inline constexpr const char* kWindowTitle = "Tenvale Bowling!";

struct Game {
  std::int32_t gameNumber = 1;
  std::int32_t laneNumber = 1;
  std::vector<Player> players;  // in registration order, which is the order of turns
  std::int32_t currentPlayer = 0;
  std::int32_t frameNumber = 0;  // 1-10 in play, 0 after a registration, 11 once over

  // The registration; expects no players. Always true.
  bool setup();
  NameCheck validateName(std::string_view name) const;
  // Plays one player's frame, or ends the game; false once the user declines
  // another game.
  bool advanceTurn();
  std::vector<Player> getPlayers() const { return players; }

  // The screens (src/screens).
  void drawTitleScreen() const;
  void drawScoreboard() const;
  void drawResults() const;
};
