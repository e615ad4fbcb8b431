#pragma once

#include <string>
#include <string_view>

#include "platform/model/screen_buffer_device.h"

// A screen buffer device that also keeps the end of the text written to it, so
// that a check can read the last words the program wrote as a pipe would.
class TranscriptDevice : public ScreenBufferDevice {
 public:
  using ScreenBufferDevice::ScreenBufferDevice;

  void writeText(std::string_view text) override;
  // At least the last kKeptBytes bytes written.
  const std::string& transcriptTail() const { return tail_; }

  static constexpr std::size_t kKeptBytes = 4096;

 private:
  std::string tail_;
};
