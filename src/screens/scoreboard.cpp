#include "game/game.h"

void Game::drawScoreboard() const {}
