#pragma once

#include <string>

#include "platform/console_device.h"

// Standard output is not a console: every console function fails and changes
// nothing, and the text still goes to standard output, byte for byte through a
// pipe or to a file. At a terminal that moves no cursor (TERM unset, empty or
// "dumb") no byte of it acts as a control: what could shows as '?'.
class NoConsoleDevice : public ConsoleDevice {
 public:
  explicit NoConsoleDevice(int outputFd = 1);
  ~NoConsoleDevice() override;

  bool readScreenBufferInfo(ScreenBufferInfo&) override { return false; }
  Coord largestWindowSize() override { return {0, 0}; }
  bool setScreenBufferSize(Coord) override { return false; }
  bool setWindowRect(WindowRect) override { return false; }
  bool setTitle(std::u32string_view) override { return false; }
  bool fillCharacter(char32_t, std::uint32_t, Coord) override { return false; }
  bool fillAttribute(std::uint16_t, std::uint32_t, Coord) override { return false; }
  bool setCursorPosition(Coord) override { return false; }
  bool setTextAttribute(std::uint16_t) override { return false; }
  void writeText(std::string_view text) override;
  void echoInput(std::string_view) override {}
  void flush() override;

 private:
  int outputFd_;
  bool atTerminal_;  // the output is a terminal: its text is shown safely
  std::string pending_;
  bool broken_ = false;  // the output refused a write; what follows is dropped
};
