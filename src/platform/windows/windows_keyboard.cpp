#include "platform/windows/windows_keyboard.h"

namespace {

constexpr DWORD kLineEditing = ENABLE_LINE_INPUT | ENABLE_ECHO_INPUT | ENABLE_PROCESSED_INPUT;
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

void WindowsKeyboard::restoreConsoleMode() {
  if (fromConsole_) SetConsoleMode(input_, originalMode_);
}

WindowsKeyboard::int_type WindowsKeyboard::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  if (output_ != nullptr) output_->flush();
  text_.clear();
  while (!ended_ && text_.empty()) {
    ended_ = fromConsole_ ? !readConsoleLine() : !readBytes();
  }
  if (text_.empty()) return traits_type::eof();
  if (output_ != nullptr) output_->echoInput(text_);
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

bool WindowsKeyboard::readBytes() {
  text_.resize(kByteReadSize);
  DWORD count = 0;
  const bool read =
      ReadFile(input_, text_.data(), static_cast<DWORD>(text_.size()), &count, nullptr) != 0;
  text_.resize(read ? count : 0);
  // A pipe whose writer has gone, a closed handle or the file's end.
  return read && count > 0;
}
