#include "platform/posix/terminal_keyboard.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <iostream>
#include <vector>

#include "platform/posix/raw_keyboard_mode.h"
#include "platform/posix/terminal_signals.h"
#include "platform/text/text_encoding.h"

namespace {

// A terminal sends a key's escape sequence at once; a pause this long inside
// one means the keys were typed apart: an escape alone was the Escape key.
constexpr int kSequencePauseMilliseconds = 100;

bool isReadable(int fd) {
  const int flags = ::fcntl(fd, F_GETFL);
  return flags >= 0 && (flags & O_ACCMODE) != O_WRONLY;
}

bool isRetry(int error) {
  return error == EINTR || error == EAGAIN || error == EWOULDBLOCK;
}

}  // namespace

TerminalKeyboard::TerminalKeyboard(int fd, KeyboardConsole& console, bool editKeys)
    : fd_(fd), console_(&console), decoder_(localeIsUtf8()) {
  // Closed, or open for writing only: nothing will ever be typed.
  ended_ = !isReadable(fd);
  editing_ = !ended_ && editKeys && console.answerScreen() != nullptr && enterRawKeyboardMode(fd);
}

TerminalKeyboard::~TerminalKeyboard() {
  release();
}

void TerminalKeyboard::release() {
  if (editing_) leaveRawKeyboardMode();
  editing_ = false;
  console_ = nullptr;
}

void TerminalKeyboard::awaitTerminalReplies(int milliseconds) {
  if (!editing_) return;
  repliesAwaited_ = true;
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(milliseconds);
  while (repliesAwaited_ && !ended_) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) break;
    if (!readKeys(static_cast<int>(left))) break;
  }
  repliesAwaited_ = false;
}

TerminalKeyboard::int_type TerminalKeyboard::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  std::cout.flush();
  if (ended_ || console_ == nullptr) {
    if (console_ != nullptr) console_->showPending();
    return traits_type::eof();
  }
  return editing_ ? nextLine() : nextChunk();
}

TerminalKeyboard::int_type TerminalKeyboard::deliver(std::string line) {
  line_ = std::move(line);
  if (line_.empty()) return traits_type::eof();
  setg(line_.data(), line_.data(), line_.data() + line_.size());
  return traits_type::to_int_type(*gptr());
}

TerminalKeyboard::int_type TerminalKeyboard::nextLine() {
  ScreenBuffer& screen = *console_->answerScreen();
  if (!editor_.active()) editor_.begin(screen);
  for (;;) {
    // Keys typed ahead are drawn at this question, as the console echoes a
    // line when it is read.
    while (!keys_.empty()) {
      const Key key = std::move(keys_.front());
      keys_.pop_front();
      const LineEditor::Outcome outcome = editor_.apply(key, screen);
      if (outcome == LineEditor::Outcome::Editing) continue;
      ended_ = outcome == LineEditor::Outcome::InputEnded;
      return deliver(editor_.takeLine());
    }
    console_->showPending();
    settleKeyboardMode();
    if (!readKeys(decoder_.midSequence() ? kSequencePauseMilliseconds : -1)) {
      // The terminal is gone: what was typed counts, as with Ctrl-D.
      keys_.push_back({KeyKind::EndOfInput, {}, {}});
    }
  }
}

bool TerminalKeyboard::readKeys(int timeoutMilliseconds) {
  switch (waitForInput(fd_, timeoutMilliseconds)) {
    case Readiness::Woken:
      return true;
    case Readiness::TimedOut: {
      std::vector<Key> keys;
      decoder_.finishPending(keys);
      for (Key& key : keys) keys_.push_back(std::move(key));
      return true;
    }
    case Readiness::Ready:
      break;
  }
  const ssize_t count = ::read(fd_, buffer_.data(), buffer_.size());
  if (count > 0) {
    decode(std::string_view(buffer_.data(), static_cast<std::size_t>(count)));
    return true;
  }
  return count < 0 && isRetry(errno);
}

void TerminalKeyboard::decode(std::string_view bytes) {
  std::vector<Key> keys;
  decoder_.feed(bytes, keys);
  for (Key& key : keys) {
    // The terminal's replies are never keys.
    if (key.kind == KeyKind::BackgroundColour) {
      if (console_ != nullptr) console_->backgroundReported(key.colour);
    } else if (key.kind == KeyKind::DeviceAttributes) {
      repliesAwaited_ = false;
    } else if (key.kind != KeyKind::Ignored) {
      keys_.push_back(std::move(key));
    }
  }
}

TerminalKeyboard::int_type TerminalKeyboard::nextChunk() {
  for (;;) {
    console_->showPending();
    if (waitForInput(fd_) == Readiness::Woken) continue;
    const ssize_t count = ::read(fd_, buffer_.data(), buffer_.size());
    if (count > 0) {
      setg(buffer_.data(), buffer_.data(), buffer_.data() + count);
      return traits_type::to_int_type(*gptr());
    }
    // A descriptor that is not ready yet is waited for again; anything else
    // is the end.
    if (count < 0 && isRetry(errno)) continue;
    ended_ = true;
    return traits_type::eof();
  }
}
