#pragma once

#include <string>
#include <string_view>

#include "sheet/finished_game.h"

// The sheet's first line, which is its format's contract.
inline constexpr std::string_view kSheetHeader =
    "started,lane,game,bowler,f1,f2,f3,f4,f5,f6,f7,f8,f9,f10,score,balls";
inline constexpr std::size_t kSheetFieldCount = 16;
// A foul in the balls field.
inline constexpr std::string_view kFoulText = "F";

// Every ball's pins in order, blank-separated, a foul as "F".
std::string ballsText(const std::vector<Ball>& balls);

// The game's rows, one per bowler in the order of turns, each with its line end.
std::string sheetRows(const FinishedGame& game);
