#pragma once

#include <string>
#include <vector>

#include "game/game.h"
#include "platform/console_types.h"
#include "platform/model/screen_buffer.h"

// A whole run of the game on an in-memory console, played from a script: the
// lines typed, and the screen as it was each time the game read the keyboard.
// Line i is the one typed at screen i; its echo is in screen i + 1.
struct ScriptedGame {
  std::vector<std::string> lines;  // each ends in '\n'
  std::vector<ScreenBuffer> screens;
  // The first row of each screen a terminal of the given rows shows.
  std::vector<int> viewTops;
  ScreenBuffer finalScreen;  // as the run left it
  Game game;                 // as the run left it
};

// The largest window of the terminal device: the console keeps its size.
inline constexpr Coord kTerminalLargestWindow{32767, 32767};

// Plays `lines` on a console of `size` whose display can show `largestWindow`,
// seen through a terminal of `viewRows` rows.
ScriptedGame playScriptedGame(const std::vector<std::string>& lines,
                              Coord size = kDefaultConsoleSize, Coord largestWindow = {84, 46},
                              int viewRows = 32767);

// The script of one whole game of `players` players named `names` (Ann, Bob,
// ... when empty): ten frames of balls drawn from `seed`, strikes, spares and
// open frames among them, with a refused answer (too many pins, a word, a sign)
// now and then, and a final no to another game.
std::vector<std::string> gameScript(int players, unsigned seed,
                                    const std::vector<std::string>& names = {});
