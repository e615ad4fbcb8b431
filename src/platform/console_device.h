#pragma once

#include <cstdint>
#include <string_view>

#include "platform/console_types.h"

// What the console layer needs of a console: one call for each console function
// it relies on, each reporting success or refusal as the console would, plus the
// standard output text and the keyboard's echo, which must land in program order
// with the calls.
class ConsoleDevice {
 public:
  virtual ~ConsoleDevice() = default;

  virtual bool readScreenBufferInfo(ScreenBufferInfo& info) = 0;
  // 0 x 0 when the device cannot tell.
  virtual Coord largestWindowSize() = 0;
  // Refused when smaller than the window.
  virtual bool setScreenBufferSize(Coord size) = 0;
  // Absolute coordinates; refused when larger than the buffer or the largest window.
  virtual bool setWindowRect(WindowRect window) = 0;
  virtual bool setTitle(std::u32string_view title) = 0;
  // Fills run on across rows and stop at the buffer's end; the cursor stays.
  virtual bool fillCharacter(char32_t character, std::uint32_t count, Coord first) = 0;
  virtual bool fillAttribute(std::uint16_t attributes, std::uint32_t count, Coord first) = 0;
  // Refused outside the buffer.
  virtual bool setCursorPosition(Coord position) = 0;
  virtual bool setTextAttribute(std::uint16_t attributes) = 0;

  // Standard output text, written at the cursor in the current attributes.
  virtual void writeText(std::string_view text) = 0;
  // Bytes the keyboard delivered and the console echoed as they were typed.
  virtual void echoInput(std::string_view typed) = 0;
  // Standard input is about to be read: everything written so far must show.
  virtual void flush() = 0;
};
