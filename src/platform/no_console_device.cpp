#include "platform/no_console_device.h"

#include <cerrno>

#ifndef _WIN32
#include <unistd.h>
#endif

#include "platform/output_loss.h"
#include "platform/text/text_characters.h"
#include "platform/text/text_encoding.h"
#include "platform/write_all.h"

namespace {
// Enough to keep write calls few without holding much.
constexpr std::size_t kFlushThreshold = 1 << 16;

bool isTerminal(int fd) {
#ifdef _WIN32
  // Every console there gets the console device.
  (void)fd;
  return false;
#else
  return ::isatty(fd) != 0;
#endif
}

// The text as a terminal that moves no cursor may be shown it, as `ls` shows
// names: the line end kept, every character that could act as a control, or
// be drawn at another width than counted, a '?' of the one column counted.
void appendShown(std::string& out, std::string_view text, bool utf8) {
  const char32_t replacement = replacementCharacter(utf8);
  while (!text.empty()) {
    const TextCharacter read = readCharacter(text, utf8);
    if (text[0] == '\n') {
      out += '\n';
    } else if (read.character == replacement) {
      out += '?';
    } else {
      out.append(text.substr(0, read.length));
    }
    text.remove_prefix(read.length);
  }
}

}  // namespace

NoConsoleDevice::NoConsoleDevice(int outputFd)
    : outputFd_(outputFd), atTerminal_(isTerminal(outputFd)) {}

NoConsoleDevice::~NoConsoleDevice() {
  flush();
}

void NoConsoleDevice::writeText(std::string_view text) {
  if (broken_) return;
  if (atTerminal_) {
    appendShown(pending_, text, localeIsUtf8());
  } else {
    pending_.append(text);
  }
  if (pending_.size() >= kFlushThreshold) flush();
}

void NoConsoleDevice::flush() {
  if (!broken_ && !pending_.empty() && !writeAll(outputFd_, pending_)) {
    broken_ = true;
    reportOutputLoss(errno);
  }
  pending_.clear();
}
