#include "platform/terminal/terminal_keyboard.h"

#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

#include "platform/text/text_encoding.h"

namespace {

// A terminal sends a key's escape sequence at once; a pause this long inside
// one means the keys were typed apart: an escape alone was the Escape key.
constexpr int kSequencePauseMilliseconds = 100;

using Outcome = TerminalInput::Read::Outcome;

}  // namespace

TerminalKeyboard::TerminalKeyboard(std::unique_ptr<TerminalInput> input, KeyboardConsole& console,
                                   bool editKeys)
    : input_(std::move(input)), console_(&console), decoder_(localeIsUtf8()) {
  ended_ = !input_->readable();
  // The order matters: key mode is entered only once all else allows editing, so that editing_ is
  // true exactly when the settings have to be put back.
  editing_ = !ended_ && editKeys && console.answerScreen() != nullptr && input_->enterKeyMode();
}

TerminalKeyboard::~TerminalKeyboard() {
  release();
}

void TerminalKeyboard::release() {
  if (editing_) input_->leaveKeyMode();
  // Cleared so that a second call, such as the destructor's after an explicit release, does not
  // reach through the input_ that is null by then.
  editing_ = false;
  console_ = nullptr;
  // Nothing is read from here on: the stream only ends.
  input_.reset();
}

void TerminalKeyboard::expectTerminalReplies(int passthroughMilliseconds) {
  repliesAwaited_ = editing_;
  backgroundAwaited_ = editing_;
  passthroughMilliseconds_ = passthroughMilliseconds;
  askedAt_ = Clock::now();
}

void TerminalKeyboard::awaitTerminalReplies(int milliseconds) {
  if (!editing_) return;
  // Counted from the query: the game has mostly been played meanwhile, and a
  // terminal that never answers then costs nothing at the end.
  Clock::time_point deadline = askedAt_ + std::chrono::milliseconds(milliseconds);
  bool passthroughAwaited = false;
  while (!ended_) {
    if (!repliesAwaited_ && !passthroughAwaited) {
      if (!backgroundAwaited_ || passthroughMilliseconds_ == 0) break;
      passthroughAwaited = true;
      deadline =
          std::min(deadline, attributesAt_ + std::chrono::milliseconds(passthroughMilliseconds_));
    }
    if (passthroughAwaited && !backgroundAwaited_) break;
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) break;
    if (!readKeys(static_cast<int>(left))) break;
  }
  repliesAwaited_ = false;
  backgroundAwaited_ = false;
}

TerminalKeyboard::int_type TerminalKeyboard::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  if (ended_ || console_ == nullptr) {
    if (console_ != nullptr) console_->showPending();
    return traits_type::eof();
  }
  return editing_ ? nextLine() : nextChunk();
}

TerminalKeyboard::int_type TerminalKeyboard::deliver(std::string line) {
  // The get area points into line_, so the text has to stay there until the prompts have read it
  // all.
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
      if (console_->viewKey(key)) continue;
      const LineEditor::Outcome outcome = editor_.apply(key, screen);
      if (outcome == LineEditor::Outcome::Editing) continue;
      // The line typed so far is still delivered; the flag makes the next underflow report the
      // end.
      ended_ = outcome == LineEditor::Outcome::InputEnded;
      return deliver(editor_.takeLine());
    }
    console_->showPending();
    input_->settle();
    // A half-read sequence waits 100 ms at most, after which readKeys has the decoder give out
    // what it holds as keys; otherwise the wait has no limit.
    if (!readKeys(decoder_.midSequence() ? kSequencePauseMilliseconds : -1)) {
      // The terminal is gone: what was typed counts, as with Ctrl-D.
      keys_.push_back({KeyKind::EndOfInput, {}, {}});
    }
  }
}

bool TerminalKeyboard::readKeys(int timeoutMilliseconds) {
  const TerminalInput::Read read = input_->read(buffer_, timeoutMilliseconds);
  switch (read.outcome) {
    case Outcome::Bytes:
      decode(std::string_view(buffer_.data(), read.count));
      return true;
    case Outcome::TimedOut: {
      std::vector<Key> keys;
      decoder_.finishPending(keys);
      for (Key& key : keys) keys_.push_back(std::move(key));
      return true;
    }
    case Outcome::Woken:
      // Counts as success with no key added, so that nextLine goes round again and shows what is
      // pending before it waits.
      return true;
    case Outcome::Ended:
      break;
  }
  return false;
}

void TerminalKeyboard::decode(std::string_view bytes) {
  std::vector<Key> keys;
  decoder_.feed(bytes, keys);
  for (Key& key : keys) {
    // The terminal's replies are never keys.
    if (key.kind == KeyKind::BackgroundColour) {
      backgroundAwaited_ = false;
      if (console_ != nullptr) console_->backgroundReported(key.colour);
    } else if (key.kind == KeyKind::DeviceAttributes) {
      if (repliesAwaited_) attributesAt_ = Clock::now();
      repliesAwaited_ = false;
    } else if (key.kind != KeyKind::Ignored) {
      keys_.push_back(std::move(key));
    }
  }
}

TerminalKeyboard::int_type TerminalKeyboard::nextChunk() {
  for (;;) {
    console_->showPending();
    const TerminalInput::Read read = input_->read(buffer_, -1);
    if (read.outcome == Outcome::Bytes) {
      // The next read overwrites buffer_, which is sound only because underflow asks for one after
      // every character here is taken.
      setg(buffer_.data(), buffer_.data(), buffer_.data() + read.count);
      return traits_type::to_int_type(*gptr());
    }
    if (read.outcome == Outcome::Ended) break;
  }
  ended_ = true;
  return traits_type::eof();
}
