#pragma once

#include <string>
#include <string_view>

#include "sheet/finished_game.h"
#include "sheet/sheet_form.h"

// The first format's header, which `--sheet` keeps appending to.
inline constexpr std::string_view kSheetHeader =
    "started,lane,game,bowler,f1,f2,f3,f4,f5,f6,f7,f8,f9,f10,score,balls";
// A foul in the balls field.
inline constexpr std::string_view kFoulText = "F";

// Every ball's pins in order, blank-separated, a foul as "F".
std::string ballsText(const std::vector<Ball>& balls);

// The game's rows in the sheet's form, one per bowler in the order of turns,
// each with its line end.
std::string sheetRows(const FinishedGame& game, const SheetForm& form = SheetForm{});
