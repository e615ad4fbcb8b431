#pragma once

#include <string>
#include <vector>

#include "support/console_fixture.h"

// The in-memory console, with a log of the calls that change its size, window,
// title and colours, each with the console's answer: the order of a resize is
// part of its behaviour.
class CallLogDevice : public RecordingScreenDevice {
 public:
  using RecordingScreenDevice::RecordingScreenDevice;

  bool setScreenBufferSize(Coord size) override {
    const bool accepted = RecordingScreenDevice::setScreenBufferSize(size);
    if (accepted) bufferSizes_.push_back(size);
    return logged("buffer " + text(size), accepted);
  }
  bool setWindowRect(WindowRect window) override {
    return logged("window " + text(window), RecordingScreenDevice::setWindowRect(window));
  }
  bool setTitle(std::u32string_view title) override {
    std::string bytes;
    for (const char32_t character : title) bytes += static_cast<char>(character);
    return logged("title " + bytes, RecordingScreenDevice::setTitle(title));
  }
  bool setTextAttribute(std::uint16_t attributes) override {
    return logged("attributes " + std::to_string(attributes),
                  RecordingScreenDevice::setTextAttribute(attributes));
  }

  const std::vector<std::string>& calls() const { return calls_; }
  // Every buffer size the console took, in order.
  const std::vector<Coord>& bufferSizes() const { return bufferSizes_; }
  void forget() {
    calls_.clear();
    bufferSizes_.clear();
  }

  static std::string text(Coord size) {
    return std::to_string(size.column) + "x" + std::to_string(size.row);
  }
  static std::string text(WindowRect window) {
    return std::to_string(window.left) + "," + std::to_string(window.top) + "-" +
           std::to_string(window.right) + "," + std::to_string(window.bottom);
  }

 private:
  bool logged(std::string call, bool accepted) {
    calls_.push_back(call + (accepted ? "" : " refused"));
    return accepted;
  }

  std::vector<std::string> calls_;
  std::vector<Coord> bufferSizes_;
};

// The console fixture on a call log, for the tests of the resize order.
using CallLogConsole = ConsoleFixtureOn<CallLogDevice>;
