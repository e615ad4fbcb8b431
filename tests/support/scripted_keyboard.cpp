/*
 * Serves scripted text as a stream buffer and ties reading to the console device. When the current
 * line is used up, the device is flushed before the next is echoed, so a recorded screen lacks the
 * answer about to be typed.
 */
#include "support/scripted_keyboard.h"

#include "console/console_state.h"

ScriptedKeyboard::ScriptedKeyboard(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) type(line);
}

void ScriptedKeyboard::type(std::string line) {
  if (line.empty() || line.back() != '\n') line += '\n';
  pending_.push_back(std::move(line));
}

void ScriptedKeyboard::typeRaw(std::string bytes) {
  if (!bytes.empty()) pending_.push_back(std::move(bytes));
}

ScriptedKeyboard::int_type ScriptedKeyboard::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  consoleDevice().flush();
  if (pending_.empty()) return traits_type::eof();
  // Kept in a member because the read pointers set below point into its characters until the next
  // refill.
  current_ = std::move(pending_.front());
  pending_.pop_front();
  ++linesRead_;
  consoleDevice().echoInput(current_);
  setg(current_.data(), current_.data(), current_.data() + current_.size());
  return traits_type::to_int_type(*gptr());
}
