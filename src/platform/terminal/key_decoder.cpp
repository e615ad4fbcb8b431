#include "platform/terminal/key_decoder.h"

#include <optional>

#include "platform/text/utf8_encoding.h"

namespace {

constexpr unsigned char kEscape = 0x1B;
constexpr unsigned char kBell = 0x07;
constexpr unsigned char kCancel = 0x18;
constexpr unsigned char kSubstitute = 0x1A;
constexpr unsigned char kDelete = 0x7F;
constexpr unsigned char kBackspace = 0x08;
constexpr unsigned char kCtrlD = 0x04;
constexpr unsigned char kCtrlU = 0x15;
constexpr unsigned char kCtrlW = 0x17;
// A reply or key sequence is far shorter; past this only its end is looked for.
constexpr std::size_t kLongestKept = 256;
// The bytes after the button and before the position in an old-style mouse report.
constexpr int kMouseReportBytes = 3;
// Begins with the escape and the bracket because pending_ keeps a sequence from its very first
// byte. The terminator is never collected, so what follows this prefix is the three channels
// alone.
constexpr std::string_view kBackgroundReply = "\x1b]11;rgb:";

// This range and the next two do not overlap. Controls, 0x7F and bytes from 0x80 up lie in none of
// them, which is how a sequence cut short is noticed.
bool isParameter(unsigned char byte) {
  return byte >= 0x30 && byte <= 0x3F;
}
bool isIntermediate(unsigned char byte) {
  return byte >= 0x20 && byte <= 0x2F;
}
bool isFinal(unsigned char byte) {
  return byte >= 0x40 && byte <= 0x7E;
}

Key keyOf(KeyKind kind) {
  return {kind, {}, {}};
}

Key character(std::string text) {
  return {KeyKind::Character, std::move(text), {}};
}

// Gives -1 for anything but a hex digit, which channel takes as a malformed reply.
int hexValue(char digit) {
  if (digit >= '0' && digit <= '9') return digit - '0';
  if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
  if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
  return -1;
}

// One channel of "rgb:R/G/B": 1 to 4 hex digits, scaled to 8 bits.
std::optional<std::uint8_t> channel(std::string_view digits) {
  if (digits.empty() || digits.size() > 4) return std::nullopt;
  unsigned value = 0;
  for (const char digit : digits) {
    const int nibble = hexValue(digit);
    if (nibble < 0) return std::nullopt;
    value = value * 16 + static_cast<unsigned>(nibble);
  }
  // The largest value this many digits can hold, so that full scale maps to 255 at any length;
  // adding half of it rounds to the nearest. One digit "8": largest is 15, (8 * 255 + 7) / 15 =
  // 136. Four digits "8000": largest is 65535 and the result is 128.
  const unsigned largest = (1u << (4 * digits.size())) - 1;
  return static_cast<std::uint8_t>((value * 255 + largest / 2) / largest);
}

std::optional<RgbColour> backgroundReply(std::string_view sequence) {
  if (!sequence.starts_with(kBackgroundReply)) return std::nullopt;
  sequence.remove_prefix(kBackgroundReply.size());
  std::optional<std::uint8_t> channels[3];
  for (int i = 0; i < 3; ++i) {
    const std::size_t slash = sequence.find('/');
    // The first two channels must be followed by a slash and the third must not be, so a reply
    // with two or four channels is rejected. The check also guarantees that slash is a real
    // position where it is used below.
    if ((i < 2) != (slash != std::string_view::npos)) return std::nullopt;
    channels[i] = channel(sequence.substr(0, slash));
    if (!channels[i]) return std::nullopt;
    sequence.remove_prefix(i < 2 ? slash + 1 : sequence.size());
  }
  return RgbColour{*channels[0], *channels[1], *channels[2]};
}

// The first parameter of a control sequence, -1 when there is none.
int firstParameter(std::string_view parameters) {
  int value = -1;
  for (const char digit : parameters) {
    if (digit < '0' || digit > '9') break;
    // -1 stands for no digit seen yet, so an explicit 0 differs from an absent parameter. "15"
    // goes from -1 to 1 to 15. The limit in the next line stops a long run of digits well before
    // the int could overflow.
    value = (value < 0 ? 0 : value * 10) + (digit - '0');
    if (value > 9999) return -1;
  }
  return value;
}

// The parameter after the first, xterm's modifiers (2 for Shift); -1 when
// there is none.
int secondParameter(std::string_view parameters) {
  const std::size_t separator = parameters.find(';');
  if (separator == std::string_view::npos) return -1;
  // Reading stops at the next separator, so "1;2" and "1;2;7" both give 2.
  return firstParameter(parameters.substr(separator + 1));
}

constexpr int kShiftOnly = 2;
constexpr int kCtrlOnly = 5;

// Left and Right with Ctrl alone, as xterm (CSI 1;5 D and C) and rxvt (SS3 d
// and c) send them: they pan the view, where a terminal keeps Shift's for itself.
std::optional<KeyKind> panKey(unsigned char final, bool rxvt) {
  switch (rxvt ? final - 'a' + 'A' : final) {
    case 'C':
      return KeyKind::PanRight;
    case 'D':
      return KeyKind::PanLeft;
    default:
      return std::nullopt;
  }
}

// The arrows with Shift, as xterm (CSI 1;2 A to D) and rxvt (CSI a to d) send them.
std::optional<KeyKind> shiftedArrow(unsigned char final, bool rxvt) {
  switch (rxvt ? final - 'a' + 'A' : final) {
    case 'A':
      return KeyKind::ShiftUp;
    case 'B':
      return KeyKind::ShiftDown;
    case 'C':
      return KeyKind::PanRight;
    case 'D':
      return KeyKind::PanLeft;
    default:
      return std::nullopt;
  }
}

// Keys that move the answer's cursor, in the final bytes xterm gives them.
std::optional<KeyKind> cursorKey(unsigned char final) {
  // A and B are left out, so the plain Up and Down arrows end as Ignored.
  switch (final) {
    case 'C':
      return KeyKind::Right;
    case 'D':
      return KeyKind::Left;
    case 'H':
      return KeyKind::Home;
    case 'F':
      return KeyKind::End;
    default:
      return std::nullopt;
  }
}

Key tildeKey(int parameter) {
  switch (parameter) {
    case 1:
    case 7:
      return keyOf(KeyKind::Home);
    case 4:
    case 8:
      return keyOf(KeyKind::End);
    case 3:
      return keyOf(KeyKind::Delete);
    case 5:
      return keyOf(KeyKind::PageUp);
    case 6:
      return keyOf(KeyKind::PageDown);
    default:
      return keyOf(KeyKind::Ignored);
  }
}

// The keypad in application mode, which a program before us may have left on.
std::optional<Key> keypadKey(unsigned char final) {
  if (final == 'M') return keyOf(KeyKind::Enter);
  constexpr std::string_view kKeypad = "pqrstuvwxyjkmno";
  constexpr std::string_view kShown = "0123456789*+-./";
  // The two strings are matched by position: 'p' is at 0 and gives "0", 'm' is at 12 and gives
  // "-". They must stay equally long and in step.
  const std::size_t at = kKeypad.find(static_cast<char>(final));
  if (at == std::string_view::npos) return std::nullopt;
  return character(std::string(1, kShown[at]));
}

}  // namespace

void KeyDecoder::feed(std::string_view bytes, std::vector<Key>& keys) {
  for (const char signedByte : bytes) {
    const auto byte = static_cast<unsigned char>(signedByte);
    switch (state_) {
      case State::Ground:
        ground(byte, keys);
        break;
      case State::Escape:
      case State::EscapeIntermediate:
        escape(byte, keys);
        break;
      case State::ControlSequence:
        controlSequence(byte, keys);
        break;
      case State::SingleShift:
        singleShift(byte, keys);
        break;
      case State::String:
      case State::StringEscape:
        string(byte, keys);
        break;
      case State::MouseReport:
        // The report's bytes are counted, not looked at or collected: they may have any value,
        // even that of an escape, and must not be taken for typed text.
        if (--bytesOwed_ == 0) finish(keyOf(KeyKind::Ignored), keys);
        break;
      case State::Utf8:
        utf8(byte, keys);
        break;
    }
  }
}

void KeyDecoder::finishPending(std::vector<Key>& keys) {
  if (state_ == State::Ground) return;
  if (state_ == State::Utf8) {
    // A character still lacking continuation bytes is handed on with the bytes it has, so no input
    // is lost.
    finish(character(pending_), keys);
  } else if (state_ == State::String || state_ == State::StringEscape) {
    // A reply may end with an escape whose backslash never came.
    finishString(keys);
  } else {
    finish(keyOf(KeyKind::Ignored), keys);
  }
}

void KeyDecoder::dropPending(unsigned char byte, std::vector<Key>& keys) {
  // finish has to come first: it clears pending_ and returns to Ground, which would wipe out the
  // sequence that ground may open with this byte.
  finish(keyOf(KeyKind::Ignored), keys);
  ground(byte, keys);
}

void KeyDecoder::collect(unsigned char byte) {
  if (pending_.size() < kLongestKept) {
    pending_ += static_cast<char>(byte);
  } else {
    // The excess is dropped but the state stays, so the sequence's end is still recognised and its
    // tail is not read as typing. The flag keeps finishString from trusting the truncated text.
    overflowed_ = true;
  }
}

void KeyDecoder::finish(Key key, std::vector<Key>& keys) {
  // The key is taken by value, so a text copied from pending_ survives the clearing below. Views
  // into pending_ must not be used after this call.
  keys.push_back(std::move(key));
  pending_.clear();
  overflowed_ = false;
  state_ = State::Ground;
}

void KeyDecoder::ground(unsigned char byte, std::vector<Key>& keys) {
  switch (byte) {
    case kEscape:
      state_ = State::Escape;
      collect(byte);
      return;
    case '\r':
    case '\n':
      keys.push_back(keyOf(KeyKind::Enter));
      return;
    case kBackspace:
    case kDelete:
      keys.push_back(keyOf(KeyKind::EraseCharacter));
      return;
    case kCtrlU:
      keys.push_back(keyOf(KeyKind::EraseLine));
      return;
    case kCtrlW:
      keys.push_back(keyOf(KeyKind::EraseWord));
      return;
    case '\t':
      keys.push_back(keyOf(KeyKind::Tab));
      return;
    case kCtrlD:
      keys.push_back(keyOf(KeyKind::EndOfInput));
      return;
    default:
      break;
  }
  if (byte < 0x20) {
    keys.push_back(keyOf(KeyKind::Ignored));
  } else if (byte < 0x80 || !utf8_) {
    keys.push_back(character(std::string(1, static_cast<char>(byte))));
  } else if (utf8ContinuationsAfter(byte) == 0) {
    // No continuation is due after this byte, so it cannot start a longer character and goes out
    // as it is.
    keys.push_back(character(std::string(1, static_cast<char>(byte))));
  } else {
    state_ = State::Utf8;
    bytesOwed_ = utf8ContinuationsAfter(byte);
    collect(byte);
  }
}

void KeyDecoder::escape(unsigned char byte, std::vector<Key>& keys) {
  if (state_ == State::Escape) {
    // Only the byte right after the escape can open a longer sequence. After an intermediate the
    // same bytes are merely finals: ESC ( B passes through EscapeIntermediate and ends as one
    // Ignored key.
    switch (byte) {
      case '[':
        state_ = State::ControlSequence;
        collect(byte);
        return;
      case 'O':
        state_ = State::SingleShift;
        collect(byte);
        return;
      case ']':
      case 'P':
      case '_':
      case '^':
      case 'X':
        state_ = State::String;
        collect(byte);
        return;
      default:
        break;
    }
  }
  if (isIntermediate(byte)) {
    state_ = State::EscapeIntermediate;
    // Nothing is emitted yet; the final byte decides.
    collect(byte);
  } else if (byte == kEscape) {
    // The first escape was a key of its own.
    dropPending(byte, keys);
  } else if (byte >= 0x30 && byte <= 0x7F) {
    // Alt with a key, or the end of a short escape sequence.
    finish(keyOf(KeyKind::Ignored), keys);
  } else {
    // A control or a character: the escape was a key of its own.
    dropPending(byte, keys);
  }
}

void KeyDecoder::controlSequence(unsigned char byte, std::vector<Key>& keys) {
  if (isParameter(byte) || isIntermediate(byte)) {
    collect(byte);
    return;
  }
  if (!isFinal(byte)) {
    // Cut short: what came so far is dropped, the byte counts on its own.
    dropPending(byte, keys);
    return;
  }
  const std::string_view parameters = std::string_view(pending_).substr(2);
  const char marker = parameters.empty() ? '\0' : parameters.front();
  const bool isPrivate = marker == '<' || marker == '=' || marker == '>' || marker == '?';
  if (byte == 'M' && parameters.empty() && !overflowed_) {
    state_ = State::MouseReport;
    bytesOwed_ = kMouseReportBytes;
    return;
  }
  if (isPrivate) {
    finish(keyOf(marker == '?' && byte == 'c' ? KeyKind::DeviceAttributes : KeyKind::Ignored),
           keys);
    return;
  }
  const bool shifted = secondParameter(parameters) == kShiftOnly;
  const bool withCtrl = secondParameter(parameters) == kCtrlOnly;
  if (const auto arrow = shiftedArrow(byte, false); arrow && shifted) {
    finish(keyOf(*arrow), keys);
  } else if (const auto pan = panKey(byte, false); pan && withCtrl) {
    finish(keyOf(*pan), keys);
  } else if (const auto rxvtArrow = shiftedArrow(byte, true); rxvtArrow && parameters.empty()) {
    finish(keyOf(*rxvtArrow), keys);
  } else if (const auto cursor = cursorKey(byte)) {
    finish(keyOf(*cursor), keys);
  } else if (byte == '~' && secondParameter(parameters) < 0) {
    finish(tildeKey(firstParameter(parameters)), keys);
  } else if (byte == '~') {
    // With a modifier: Shift+Page Up is the terminal's own scrollback key.
    const Key plain = tildeKey(firstParameter(parameters));
    const bool pages = plain.kind == KeyKind::PageUp || plain.kind == KeyKind::PageDown;
    finish(pages ? keyOf(KeyKind::Ignored) : plain, keys);
  } else {
    finish(keyOf(KeyKind::Ignored), keys);
  }
}

void KeyDecoder::singleShift(unsigned char byte, std::vector<Key>& keys) {
  if (isParameter(byte)) {
    collect(byte);
    return;
  }
  if (!isFinal(byte)) {
    dropPending(byte, keys);
    return;
  }
  if (const auto cursor = cursorKey(byte)) {
    finish(keyOf(*cursor), keys);
  } else if (const auto pan = panKey(byte, true)) {
    finish(keyOf(*pan), keys);
  } else if (const auto keypad = keypadKey(byte)) {
    finish(*keypad, keys);
  } else {
    finish(keyOf(KeyKind::Ignored), keys);
  }
}

void KeyDecoder::string(unsigned char byte, std::vector<Key>& keys) {
  if (state_ == State::StringEscape) {
    // The string is over whichever byte follows the escape, and it must be finished before ground,
    // which would otherwise add the new escape to the old text.
    finishString(keys);
    // ESC \ ends the string; any other escape starts a sequence of its own.
    if (byte != '\\') {
      // Replays the escape held back by StringEscape, then this byte, so a '[' here opens a
      // control sequence as usual.
      ground(kEscape, keys);
      escape(byte, keys);
    }
    return;
  }
  if (byte == kBell) {
    finishString(keys);
  } else if (byte == kEscape) {
    state_ = State::StringEscape;
  } else if (byte == kCancel || byte == kSubstitute) {
    // A cancelled string is discarded unread, even if it already holds a complete colour.
    finish(keyOf(KeyKind::Ignored), keys);
  } else {
    collect(byte);
  }
}

void KeyDecoder::finishString(std::vector<Key>& keys) {
  // Parsed before finish empties pending_. An overflowed string is not parsed, as part of it is
  // gone.
  const std::optional<RgbColour> colour = overflowed_ ? std::nullopt : backgroundReply(pending_);
  finish(colour ? Key{KeyKind::BackgroundColour, {}, *colour} : keyOf(KeyKind::Ignored), keys);
}

void KeyDecoder::utf8(unsigned char byte, std::vector<Key>& keys) {
  if (!isUtf8Continuation(byte)) {
    // The incomplete character goes out as it stands and the new byte counts on its own: 0xC3
    // followed by 'a' gives two Character keys, so a key typed after a broken character is kept.
    finish(character(pending_), keys);
    ground(byte, keys);
    return;
  }
  collect(byte);
  if (--bytesOwed_ == 0) finish(character(pending_), keys);
}
