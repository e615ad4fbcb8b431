/*
 * Converts between UTF-8 and UTF-16 for text that comes in pieces cut anywhere. Utf8ToConsoleUnits
 * keeps a sequence cut at the end of a piece in pending_ and puts it before the next piece;
 * Utf16ToUtf8 does the same with a high surrogate. finish belongs after the last append, as it
 * turns whatever is still held into replacements.
 */
#include "platform/text/utf16_conversion.h"

#include "platform/text/text_characters.h"
#include "platform/text/text_encoding.h"
#include "platform/text/utf8_encoding.h"

namespace {

constexpr char16_t kReplacementUnit = kReplacementCharacter;
constexpr char16_t kLineEnd = u'\n';
constexpr char16_t kBlank = u' ';

// The second byte's range narrows after some leads: no overlong forms, no
// surrogates, nothing above U+10FFFF.
bool secondByteFits(unsigned char lead, unsigned char second) {
  switch (lead) {
    case 0xE0:
      return second >= 0xA0 && second <= 0xBF;
    case 0xED:
      return second >= 0x80 && second <= 0x9F;
    case 0xF0:
      return second >= 0x90 && second <= 0xBF;
    case 0xF4:
      return second >= 0x80 && second <= 0x8F;
    default:
      return isUtf8Continuation(second);
  }
}

// True when `text` is the start of a well-formed sequence that the next piece
// may complete.
bool isCutSequence(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  const auto length = static_cast<std::size_t>(utf8ContinuationsAfter(lead)) + 1;
  if (length < 2 || text.size() >= length) return false;
  // A start that no further byte can mend, such as 0xE0 0x80, is not held back but converted at
  // once.
  if (text.size() > 1 && !secondByteFits(lead, static_cast<unsigned char>(text[1]))) return false;
  for (std::size_t i = 2; i < text.size(); ++i) {
    if (!isUtf8Continuation(static_cast<unsigned char>(text[i]))) return false;
  }
  return true;
}

// Where the cut sequence at the end of `text` starts; text.size() if none.
std::size_t cutSequenceStart(std::string_view text) {
  // A sequence has four bytes at most, so a cut one has three. For "a" 0xE2 0x82, one byte back is
  // no lead, two back is a cut sequence, and the result is 1.
  constexpr std::size_t kLongestCut = 3;
  for (std::size_t back = 1; back <= kLongestCut && back <= text.size(); ++back) {
    const std::size_t start = text.size() - back;
    if (isCutSequence(text.substr(start))) return start;
  }
  return text.size();
}

}  // namespace

void Utf8ToConsoleUnits::append(std::string_view text, std::u16string& out) {
  if (!pending_.empty()) {
    const std::string joined = std::move(pending_) + std::string(text);
    // Must be empty before the call below, which would otherwise join again without end.
    pending_.clear();
    append(joined, out);
    return;
  }
  const std::size_t cut = cutSequenceStart(text);
  convert(text.substr(0, cut), out);
  pending_.assign(text.substr(cut));
}

void Utf8ToConsoleUnits::finish(std::u16string& out) {
  const std::string rest = std::move(pending_);
  pending_.clear();
  convert(rest, out);
}

void Utf8ToConsoleUnits::convert(std::string_view text, std::u16string& out) {
  while (!text.empty()) {
    // Taken before readCharacter, which would make a replacement of this control.
    if (text.front() == '\n') {
      out += kLineEnd;
      text.remove_prefix(1);
      continue;
    }
    const TextCharacter read = readCharacter(text, true);
    text.remove_prefix(read.length);
    if (read.character <= kLastBmp) {
      out += static_cast<char16_t>(read.character);
      continue;
    }
    out += kReplacementUnit;
    // The replacement fills one column of the two the character would take; the blank keeps what
    // follows in place.
    if (read.width == CharacterWidth::Wide) out += kBlank;
  }
}

void Utf16ToUtf8::append(std::u16string_view units, std::string& out) {
  for (const char16_t unit : units) {
    if (highSurrogate_ != 0) {
      if (isLowSurrogate(unit)) {
        appendUtf8(out, joinSurrogates(highSurrogate_, unit));
        highSurrogate_ = 0;
        continue;
      }
      // The held surrogate has no partner, but the present unit still counts: 0xD83D then 0x0041
      // gives U+FFFD and "A", where 0xD83D 0xDE00 gives U+1F600.
      appendUtf8(out, kReplacementCharacter);
      highSurrogate_ = 0;
    }
    if (isHighSurrogate(unit)) {
      highSurrogate_ = unit;
    } else if (isLowSurrogate(unit)) {
      appendUtf8(out, kReplacementCharacter);
    } else {
      appendUtf8(out, unit);
    }
  }
}

void Utf16ToUtf8::finish(std::string& out) {
  if (highSurrogate_ != 0) appendUtf8(out, kReplacementCharacter);
  highSurrogate_ = 0;
}
