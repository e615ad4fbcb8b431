#include "platform/posix/terminal_device.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/terminal/rendering/terminal_colours.h"
#include "platform/posix/terminal_signals.h"
#include "platform/write_all.h"

namespace {

// What a terminal that cannot tell its size is taken to be.
constexpr Coord kAssumedTerminalSize{80, 24};
constexpr int kLargestDimension = 32767;
// No console the program asks for is larger: the terminal shows a view of it,
// so its own size is no limit.
constexpr Coord kLargestConsole{kLargestDimension, kLargestDimension};
// A storm of resizes cannot hold a flush for ever.
constexpr int kMostRepaintsPerFlush = 4;

bool isKnown(Coord size) {
  return size.column > 0 && size.row > 0;
}

}  // namespace

TerminalDevice::TerminalDevice(int outputFd, TerminalTraits traits)
    : outputFd_(outputFd), traits_(traits), restoresSeen_(restoreWriteCount()) {
  renderer_.setPalette(palette());
  renderer_.setTitleStack(traits_.titleStack);
  const Coord size = readTerminalSize();
  const Coord shown = isKnown(size) ? size : kAssumedTerminalSize;
  // The console starts as large as the terminal, as a console window's buffer
  // starts as large as the window.
  screen() = ScreenBuffer(shown, kLargestConsole);
  renderer_.setTerminalSize(shown);
  publishRestore();
}

TerminalDevice::~TerminalDevice() {
  flush();
  if (!broken_) writeAll(outputFd_, renderer_.restoreSequence());
  // Restored once; a signal from here on has nothing to put right.
  setRestoreSequence({});
}

bool TerminalDevice::setScreenBufferSize(Coord size) {
  const bool resized = ScreenBufferDevice::setScreenBufferSize(size);
  followCursor();
  return resized;
}

bool TerminalDevice::setCursorPosition(Coord position) {
  const bool moved = ScreenBufferDevice::setCursorPosition(position);
  followCursor();
  return moved;
}

void TerminalDevice::writeText(std::string_view text) {
  ScreenBufferDevice::writeText(text);
  followCursor();
}

void TerminalDevice::followCursor() {
  view_.follow(screen(), renderer_.terminalSize().row);
}

Coord TerminalDevice::readTerminalSize() const {
  winsize size = {};
  if (::ioctl(outputFd_, TIOCGWINSZ, &size) != 0) return {0, 0};
  // 0 is what a terminal that never set its size reports.
  if (size.ws_col == 0 || size.ws_row == 0 || size.ws_col > kLargestDimension ||
      size.ws_row > kLargestDimension) {
    return {0, 0};
  }
  return {static_cast<std::int16_t>(size.ws_col), static_cast<std::int16_t>(size.ws_row)};
}

void TerminalDevice::followTerminalSize() {
  const Coord size = readTerminalSize();
  if (!isKnown(size)) return;
  renderer_.setTerminalSize(size);
  followCursor();
}

void TerminalDevice::terminalChanged() {
  followTerminalSize();
  renderer_.invalidate();
}

void TerminalDevice::flush() {
  std::string bytes;
  for (int round = 0; round < kMostRepaintsPerFlush; ++round) {
    // Taken even when nothing can be sent, so that no wait for input spins on it.
    const bool repaint = takeRepaintRequest();
    if (broken_) return;
    if (restoreWriteCount() != restoresSeen_) {
      // Continued after a stop, whose restore gave the terminal its own title back.
      restoresSeen_ = restoreWriteCount();
      renderer_.titleGivenBack();
    }
    if (repaint) terminalChanged();
    bytes.clear();
    // The line editor draws in the model itself.
    followCursor();
    renderer_.render(screen(), bytes, view_.top());
    const bool whole = send(bytes);
    publishRestore();
    if (whole) break;
  }
}

// One write, retried where the kernel takes part of it or a signal interrupts
// it; the rest is dropped when a repaint is due anyway.
bool TerminalDevice::send(std::string_view bytes) {
  setOutputInProgress(true);
  while (!bytes.empty()) {
    const ssize_t written = ::write(outputFd_, bytes.data(), bytes.size());
    ++writeCalls_;
    if (written < 0) {
      if (errno == EAGAIN || errno == EWOULDBLOCK) {
        // Non-blocking and full for now (Ctrl-S, a slow terminal): wait, and
        // let a repaint take over if one comes meanwhile.
        waitForOutput(outputFd_);
      } else if (errno != EINTR) {
        broken_ = true;
        break;
      }
    } else if (written == 0) {
      // Takes nothing and says no error: retrying would spin.
      broken_ = true;
      break;
    } else {
      bytesSent_ += static_cast<std::uint64_t>(written);
      bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    if (!bytes.empty() && repaintRequested()) break;
  }
  setOutputInProgress(false);
  return bytes.empty() || broken_;
}

void TerminalDevice::askTerminalBackground() {
  if (!broken_) send(kBackgroundColourQuery);
}

void TerminalDevice::setTerminalBackground(RgbColour colour) {
  background_ = colour;
  renderer_.setPalette(palette());
}

Palette TerminalDevice::palette() const {
  Palette palette = paletteFor(background_);
  palette.colourless = traits_.noColour;
  return palette;
}

void TerminalDevice::publishRestore() {
  setRestoreSequence(renderer_.restoreSequence());
}
