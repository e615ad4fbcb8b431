#include "platform/no_console_device.h"

#include <cerrno>

#include "platform/output_loss.h"
#include "platform/write_all.h"

namespace {
// Enough to keep write calls few without holding much.
constexpr std::size_t kFlushThreshold = 1 << 16;
}  // namespace

NoConsoleDevice::~NoConsoleDevice() {
  flush();
}

void NoConsoleDevice::writeText(std::string_view text) {
  if (broken_) return;
  pending_.append(text);
  if (pending_.size() >= kFlushThreshold) flush();
}

void NoConsoleDevice::flush() {
  if (!broken_ && !pending_.empty() && !writeAll(outputFd_, pending_)) {
    broken_ = true;
    reportOutputLoss(errno);
  }
  pending_.clear();
}
