#include "transcript_device.h"

void TranscriptDevice::writeText(std::string_view text) {
  ScreenBufferDevice::writeText(text);
  tail_.append(text);
  // Trimmed in large steps so that a long run does not copy at every write.
  if (tail_.size() > 2 * kKeptBytes) tail_.erase(0, tail_.size() - kKeptBytes);
}
