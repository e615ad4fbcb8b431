#include "platform/windows/windows_keyboard.h"

#include <vector>

#include "platform/windows/console_key_event_record.h"
#include "platform/windows/windows_console_device.h"

namespace {

constexpr DWORD kLineEditing = ENABLE_LINE_INPUT | ENABLE_ECHO_INPUT | ENABLE_PROCESSED_INPUT;
// Ctrl-C stays an interrupt; everything else is the program's to show.
constexpr DWORD kKeysOnly = ENABLE_LINE_INPUT | ENABLE_ECHO_INPUT | ENABLE_VIRTUAL_TERMINAL_INPUT;
constexpr std::size_t kByteReadSize = 1 << 16;
constexpr char kEndOfInputKey = '\x1A';

}  // namespace

WindowsKeyboard::WindowsKeyboard(HANDLE input) : input_(input) {
  fromConsole_ = GetConsoleMode(input_, &originalMode_) != 0;
  // The console edits and echoes the line and turns Ctrl-C into an interrupt.
  if (fromConsole_ && (originalMode_ & kLineEditing) != kLineEditing) {
    SetConsoleMode(input_, originalMode_ | kLineEditing);
  }
}

void WindowsKeyboard::typeInto(WindowsConsoleDevice* console) {
  console_ = console;
  if (!fromConsole_) return;
  const DWORD mode = console_ != nullptr ? (originalMode_ & ~kKeysOnly) | ENABLE_PROCESSED_INPUT
                                         : originalMode_ | kLineEditing;
  SetConsoleMode(input_, mode);
}

void WindowsKeyboard::restoreConsoleMode() {
  if (fromConsole_) SetConsoleMode(input_, originalMode_);
}

WindowsKeyboard::int_type WindowsKeyboard::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  if (output_ != nullptr) output_->flush();
  text_.clear();
  while (!ended_ && text_.empty()) {
    if (!fromConsole_) {
      ended_ = !readBytes();
    } else {
      ended_ = console_ != nullptr ? !readEditedLine() : !readConsoleLine();
    }
    // From here on nobody waits to see what is drawn.
    if (ended_ && console_ != nullptr) console_->inputEnded();
  }
  if (text_.empty()) return traits_type::eof();
  if (output_ != nullptr && console_ == nullptr) output_->echoInput(text_);
  setg(text_.data(), text_.data(), text_.data() + text_.size());
  return traits_type::to_int_type(*gptr());
}

bool WindowsKeyboard::readConsoleLine() {
  DWORD count = 0;
  // An interrupt cuts the read short, with nothing read or as an aborted read;
  // its handler ends the program, and the input has not ended meanwhile.
  if (!ReadConsoleW(input_, units_.data(), static_cast<DWORD>(units_.size()), &count, nullptr)) {
    return GetLastError() == ERROR_OPERATION_ABORTED;
  }
  if (count == 0) return true;
  decoder_.append(std::u16string(units_.begin(), units_.begin() + count), text_);
  const bool endsInput = atLineStart_ && !text_.empty() && text_.front() == kEndOfInputKey;
  atLineStart_ = !text_.empty() && text_.back() == '\n';
  if (endsInput) text_.clear();
  return !endsInput;
}

// One answer, edited on the console; false once the input has ended, with
// what was typed of the last line, if anything, in text_.
bool WindowsKeyboard::readEditedLine() {
  if (!answer_.active()) answer_.begin(*console_);
  for (;;) {
    // Keys typed ahead are drawn at this question, as the console echoes a
    // line when it is read.
    while (!keys_.empty()) {
      const Key key = std::move(keys_.front());
      keys_.pop_front();
      const LineEditor::Outcome outcome = answer_.apply(key, *console_);
      if (outcome == LineEditor::Outcome::Editing) continue;
      console_->flush();
      text_ = answer_.takeLine();
      return outcome == LineEditor::Outcome::LineEnded;
    }
    console_->flush();
    if (!readKeys()) {
      // The console is gone: what was typed counts, and nothing follows.
      answer_.endInput(*console_);
      console_->flush();
      text_ = answer_.takeLine();
      return false;
    }
  }
}

bool WindowsKeyboard::readKeys() {
  DWORD count = 0;
  if (!ReadConsoleInputW(input_, records_.data(), static_cast<DWORD>(records_.size()), &count)) {
    return GetLastError() == ERROR_OPERATION_ABORTED;
  }
  std::vector<Key> keys;
  for (DWORD i = 0; i < count; ++i) {
    if (records_[i].EventType == KEY_EVENT)
      keyEvents_.feed(consoleKeyEventOf(records_[i].Event.KeyEvent), keys);
  }
  for (Key& key : keys) keys_.push_back(std::move(key));
  return true;
}

bool WindowsKeyboard::readBytes() {
  text_.resize(kByteReadSize);
  DWORD count = 0;
  const bool read =
      ReadFile(input_, text_.data(), static_cast<DWORD>(text_.size()), &count, nullptr) != 0;
  text_.resize(read ? count : 0);
  // A pipe whose writer has gone, a closed handle or the file's end.
  return read && count > 0;
}
