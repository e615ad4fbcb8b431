#pragma once

#include "screens/game_view.h"
#include "screens/match_table.h"
#include "screens/night_series.h"

// What the results show of a game that has ended: the game itself and the
// tables that go beside it. A league night's tables join these as fields of
// their own, each presentation drawing the ones it is given.
struct ResultsView {
  GameView game;
  // The night so far, this game the last; shown from its second game on.
  NightSeries series;
  // In a league match: the teams' games and points; no teams outside one.
  MatchTable match = {};
};
