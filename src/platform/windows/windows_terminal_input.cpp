/*
 * Turns console key events into terminal bytes queued in pending_, and hands them out in pieces no
 * larger than the caller's buffer. A read waits on the console handle only while that queue is
 * empty, then takes a batch of events into it. Entering key mode saves the console's mode, which
 * leaving it puts back.
 */
#include "platform/windows/windows_terminal_input.h"

#include <algorithm>
#include <array>

#include "platform/windows/console_key_event_record.h"

namespace {

// Keys one by one, no echo; Ctrl-C an interrupt; resizes reported.
constexpr DWORD kKeyModeOff =
    ENABLE_LINE_INPUT | ENABLE_ECHO_INPUT | ENABLE_MOUSE_INPUT | ENABLE_VIRTUAL_TERMINAL_INPUT;
constexpr DWORD kKeyModeOn = ENABLE_PROCESSED_INPUT | ENABLE_WINDOW_INPUT;
constexpr DWORD kEventsPerRead = 128;

}  // namespace

bool WindowsTerminalInput::readable() const {
  DWORD mode = 0;
  return GetConsoleMode(console_, &mode) != 0;
}

bool WindowsTerminalInput::enterKeyMode() {
  // A second call must not reach the line below: it would save the key mode itself as the mode to
  // restore.
  if (keyMode_) return true;
  if (GetConsoleMode(console_, &foundMode_) == 0) return false;
  keyMode_ = SetConsoleMode(console_, (foundMode_ & ~kKeyModeOff) | kKeyModeOn) != 0;
  return keyMode_;
}

void WindowsTerminalInput::leaveKeyMode() {
  if (keyMode_) SetConsoleMode(console_, foundMode_);
  keyMode_ = false;
}

TerminalInput::Read WindowsTerminalInput::read(std::span<char> buffer, int timeoutMilliseconds) {
  const ULONGLONG start = GetTickCount64();
  // An event that yields no bytes still signals the handle, so the loop waits again with what is
  // left of the timeout: 100 ms asked and 30 spent leaves 70. A negative timeout waits without
  // end.
  while (pending_.empty()) {
    DWORD wait = INFINITE;
    if (timeoutMilliseconds >= 0) {
      const ULONGLONG spent = GetTickCount64() - start;
      if (spent >= static_cast<ULONGLONG>(timeoutMilliseconds)) return {Read::Outcome::TimedOut};
      wait = static_cast<DWORD>(timeoutMilliseconds - spent);
    }
    switch (WaitForSingleObject(console_, wait)) {
      case WAIT_OBJECT_0:
        break;
      case WAIT_TIMEOUT:
        return {Read::Outcome::TimedOut};
      default:
        return {Read::Outcome::Ended};
    }
    bool resized = false;
    if (!takeEvents(resized)) return {Read::Outcome::Ended};
    // Woken is reported only for a batch without key bytes; otherwise the bytes are delivered.
    if (pending_.empty() && resized) return {Read::Outcome::Woken};
  }
  return deliver(buffer);
}

bool WindowsTerminalInput::takeEvents(bool& resized) {
  std::array<INPUT_RECORD, kEventsPerRead> events{};
  DWORD count = 0;
  if (ReadConsoleInputW(console_, events.data(), kEventsPerRead, &count) == 0) return false;
  for (DWORD i = 0; i < count; ++i) {
    if (events[i].EventType == KEY_EVENT) {
      keys_.append(consoleKeyEventOf(events[i].Event.KeyEvent), pending_);
    } else if (events[i].EventType == WINDOW_BUFFER_SIZE_EVENT) {
      resized = true;
    }
  }
  return true;
}

TerminalInput::Read WindowsTerminalInput::deliver(std::span<char> buffer) {
  const std::size_t count = std::min(buffer.size(), pending_.size());
  std::copy_n(pending_.begin(), count, buffer.begin());
  pending_.erase(0, count);
  return {Read::Outcome::Bytes, count};
}
