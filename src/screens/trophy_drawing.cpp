/*
 * Defines the cup that printTrophy prints one string to a row.
 */
#include "screens/trophy_drawing.h"

// Strings run left to right, then down. Their number must match kTrophyDrawingHeight, from which
// the results screen works out where the series starts.
const std::array<std::string_view, kTrophyDrawingHeight> kTrophyDrawing = {
    R"(          ____________)",   R"(         '.__________.')",  R"(        .-|          |-.)",
    R"(        | |          | |)", R"(        | |          | |)", R"(        '-|          |-')",
    R"(          '.        .')",   R"(            '-.  .-')",     R"(              |  |)",
    R"(              |  |)",       R"(            __|  |__)",     R"(           |  [#1]  |)",
    R"(           |        |)",    R"(           '--------')",
};
