#include "game/game.h"

void Game::drawResults() const {}
