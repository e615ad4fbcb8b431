#pragma once

#include "run/run.h"
#include "sheet/sheet_game.h"

// What the score sheet keeps of a final game of the night.
SheetGame sheetGameOf(const Night& night, const FinishedGame& game);
