/*
 * Converts between UTF-8 and UTF-16 one byte or one unit at a time, so the places where a text is
 * cut into pieces do not change the result. On the UTF-8 side a lead byte opens a pending
 * sequence, later bytes extend or break it, and a complete one is decoded and reduced to one unit.
 * The UTF-16 side remembers a single high surrogate. This state lives between calls to append, so
 * finish has to follow the last piece, or a character cut there is dropped silently.
 */
#include "platform/utf16_conversion.h"

namespace {

constexpr char16_t kReplacement = u'\uFFFD';
constexpr char16_t kLineEnd = u'\n';
constexpr char32_t kFirstPrintable = 0x20;
constexpr char32_t kDelete = 0x7F;
constexpr char32_t kLastC1Control = 0x9F;
constexpr char32_t kLastBmp = 0xFFFF;
constexpr char16_t kFirstHighSurrogate = 0xD800;
constexpr char16_t kFirstLowSurrogate = 0xDC00;
constexpr char16_t kLastLowSurrogate = 0xDFFF;

bool isContinuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

// The length of the sequence a lead byte starts, 0 when no sequence starts so.
std::size_t sequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  // C0 and C1 could start only overlong forms, and F5 upward would pass U+10FFFF, so they get 0
  // just as a stray continuation byte does.
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

// The second byte's range narrows after some leads: no overlong forms, no
// surrogates, nothing above U+10FFFF.
bool secondByteFits(unsigned char lead, unsigned char second) {
  switch (lead) {
    case 0xE0:
      return second >= 0xA0 && second <= 0xBF;
    // ED A0 80 would decode to the surrogate U+D800, so after ED the second byte stops at 9F.
    case 0xED:
      return second >= 0x80 && second <= 0x9F;
    case 0xF0:
      return second >= 0x90 && second <= 0xBF;
    case 0xF4:
      return second >= 0x80 && second <= 0x8F;
    default:
      return isContinuation(second);
  }
}

// Expects bytes already checked, with a length of 1 to 4. E2 82 AC gives 0x2 from the lead, then
// 0x82, then 0x20AC.
char32_t decodeSequence(const unsigned char* bytes, std::size_t length) {
  if (length == 1) return bytes[0];
  static constexpr unsigned char kLeadMask[] = {0, 0, 0x1F, 0x0F, 0x07};
  char32_t character = bytes[0] & kLeadMask[length];
  for (std::size_t i = 1; i < length; ++i) character = (character << 6) | (bytes[i] & 0x3F);
  return character;
}

char16_t cellUnit(char32_t character) {
  // Tested first, since the line end lies below 0x20 and would otherwise be replaced as a control.
  if (character == kLineEnd) return kLineEnd;
  if (character < kFirstPrintable || (character >= kDelete && character <= kLastC1Control)) {
    return kReplacement;
  }
  if (character > kLastBmp) return kReplacement;
  return static_cast<char16_t>(character);
}

bool isHighSurrogate(char16_t unit) {
  return unit >= kFirstHighSurrogate && unit < kFirstLowSurrogate;
}

bool isLowSurrogate(char16_t unit) {
  return unit >= kFirstLowSurrogate && unit <= kLastLowSurrogate;
}

}  // namespace

void Utf8ToConsoleUnits::append(std::string_view text, std::u16string& out) {
  for (const char signedByte : text) {
    const auto byte = static_cast<unsigned char>(signedByte);
    if (pendingCount_ > 0) {
      // Only the second byte has a range that depends on the lead. E2 82 followed by 41 gives
      // U+FFFD and then "A": the byte that breaks a sequence is read again below.
      const bool fits =
          pendingCount_ == 1 ? secondByteFits(pending_[0], byte) : isContinuation(byte);
      if (fits) {
        pending_[pendingCount_++] = byte;
        if (pendingCount_ == expected_) {
          out += cellUnit(decodeSequence(pending_.data(), expected_));
          pendingCount_ = 0;
        }
        continue;
      }
      // The cut sequence is one ill-formed part; this byte starts afresh.
      out += kReplacement;
      pendingCount_ = 0;
    }
    const std::size_t length = sequenceLength(byte);
    if (length == 1) {
      out += cellUnit(byte);
    } else if (length == 0) {
      out += kReplacement;
    } else {
      pending_[0] = byte;
      pendingCount_ = 1;
      expected_ = length;
    }
  }
}

void Utf8ToConsoleUnits::finish(std::u16string& out) {
  if (pendingCount_ > 0) out += kReplacement;
  pendingCount_ = 0;
}

void Utf16ToUtf8::append(std::u16string_view units, std::string& out) {
  for (const char16_t unit : units) {
    // Zero can mean that nothing waits, because a high surrogate is at least 0xD800.
    if (highSurrogate_ != 0) {
      if (isLowSurrogate(unit)) {
        // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600.
        const char32_t character =
            0x10000 + ((static_cast<char32_t>(highSurrogate_) - kFirstHighSurrogate) << 10) +
            (unit - kFirstLowSurrogate);
        appendUtf8(out, character);
        highSurrogate_ = 0;
        continue;
      }
      appendUtf8(out, kReplacement);
      highSurrogate_ = 0;
    }
    if (isHighSurrogate(unit)) {
      highSurrogate_ = unit;
    } else if (isLowSurrogate(unit)) {
      appendUtf8(out, kReplacement);
    } else {
      appendUtf8(out, unit);
    }
  }
}

void Utf16ToUtf8::finish(std::string& out) {
  if (highSurrogate_ != 0) appendUtf8(out, kReplacement);
  highSurrogate_ = 0;
}

// Surrogates are not checked here; Utf16ToUtf8 replaces lone ones before calling. U+20AC takes the
// three-byte branch and becomes E2 82 AC.
void appendUtf8(std::string& out, char32_t character) {
  if (character < 0x80) {
    out += static_cast<char>(character);
    return;
  }
  if (character < 0x800) {
    out += static_cast<char>(0xC0 | (character >> 6));
  } else if (character < 0x10000) {
    out += static_cast<char>(0xE0 | (character >> 12));
    out += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (character >> 18));
    out += static_cast<char>(0x80 | ((character >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
  }
  out += static_cast<char>(0x80 | (character & 0x3F));
}
