#include "game/game.h"

void Game::drawTitleScreen() const {}
