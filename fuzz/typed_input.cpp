#include "typed_input.h"

#include <vector>

#include "console/console_state.h"

namespace {

// A read ends after a line end, or where a byte and its place say: keys then
// arrive one by one, or a few at a time, with the screen shown between.
bool endsARead(unsigned char byte, std::size_t at) {
  return byte == '\r' || byte == '\n' || (byte + at) % 5 == 0;
}

}  // namespace

TypedInput::TypedInput(std::string_view bytes, ScreenBuffer& screen)
    : rest_(bytes), screen_(screen) {}

bool TypedInput::readKeys() {
  if (rest_.empty()) {
    if (endTyped_) return false;
    // The input is over, as when the terminal hangs up: what was typed counts.
    std::vector<Key> keys;
    decoder_.finishPending(keys);
    keys.push_back({KeyKind::EndOfInput, {}, {}});
    keys_.insert(keys_.end(), keys.begin(), keys.end());
    endTyped_ = true;
    return true;
  }
  std::size_t length = 0;
  while (length + 1 < rest_.size() &&
         !endsARead(static_cast<unsigned char>(rest_[length]), offset_ + length)) {
    ++length;
  }
  ++length;
  std::vector<Key> keys;
  decoder_.feed(rest_.substr(0, length), keys);
  rest_.remove_prefix(length);
  offset_ += length;
  keys_.insert(keys_.end(), keys.begin(), keys.end());
  return true;
}

TypedInput::int_type TypedInput::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  if (ended_) return traits_type::eof();
  if (!editor_.active()) editor_.begin(screen_);
  for (;;) {
    while (!keys_.empty()) {
      const Key key = std::move(keys_.front());
      keys_.pop_front();
      const LineEditor::Outcome outcome = editor_.apply(key, screen_);
      if (outcome == LineEditor::Outcome::Editing) continue;
      ended_ = outcome == LineEditor::Outcome::InputEnded;
      line_ = editor_.takeLine();
      ++linesRead_;
      if (line_.empty()) return traits_type::eof();
      setg(line_.data(), line_.data(), line_.data() + line_.size());
      return traits_type::to_int_type(*gptr());
    }
    consoleDevice().flush();
    if (!readKeys()) {
      ended_ = true;
      return traits_type::eof();
    }
  }
}

std::streamsize TypedInput::showmanyc() {
  return ended_ || (rest_.empty() && endTyped_ && keys_.empty()) ? -1 : 0;
}
