/*
 * Adds one mark before text that a spreadsheet would run as a formula and takes one off when
 * reading, with needsGuard deciding both ways so that they undo each other.
 */
#include "sheet/formula_guard.h"

namespace {

constexpr char kTextMark = '\'';

bool startsFormula(char byte) {
  return byte == '=' || byte == '+' || byte == '-' || byte == '@' || byte == '\t' || byte == '\r';
}

// Whether the text, its leading marks passed over, begins as a formula would.
bool needsGuard(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kTextMark);
  return first != std::string_view::npos && startsFormula(text[first]);
}

}  // namespace

std::string guardedText(std::string_view typed) {
  if (!needsGuard(typed)) return std::string(typed);
  return kTextMark + std::string(typed);
}

std::string unguardedText(std::string_view written) {
  return std::string(unguardedView(written));
}

std::string_view unguardedView(std::string_view written) {
  // The mark goes only where guarding could have put it: '=x loses it, 'abc keeps it.
  if (written.empty() || written.front() != kTextMark || !needsGuard(written)) return written;
  return written.substr(1);
}
