#include "screens/pins_drawing.h"

// Drawn back to front: the middle pin stands furthest back, so its top is the
// highest, and the ball rolls in before the left pin.
const std::array<std::string_view, kPinsDrawingHeight> kPinsDrawing = {
    R"(                .-.)",
    R"(               (   )    .-.)",
    R"(        .-.     ) (    (   ))",
    R"(       (   )    |=|     ) ()",
    R"(        ) (    /   \    |=|)",
    R"(        |=|   |     |  /   \)",
    R"(       /   \  |     | |     |)",
    R"(      .-'''-. |     | |     |)",
    R"(     / o   o \ \   /  |     |)",
    R"(    |    o    | |_|    \   /)",
    R"(    |         |         |_|)",
    R"(     \       /)",
    R"(      '-...-')",
};
