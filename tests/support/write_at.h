#pragma once

#include <string_view>

#include "platform/console_types.h"
#include "platform/model/screen_buffer.h"

// Writes `text` into the model from `position` on, in its current attributes.
inline void writeAt(ScreenBuffer& model, Coord position, std::string_view text) {
  model.setCursor(position);
  model.write(text);
}
