#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/game.h"
#include "run/run.h"

// What the run keeps of the game on the board.
std::vector<std::string> bowlerNamesOf(const Game& game);
std::vector<std::int32_t> scoresOf(const Game& game);
FinishedGame finishedGameOf(const Game& game);
