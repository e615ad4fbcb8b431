#include "sheet/shown_text.h"

#include <cstdio>

#include "platform/text/text_characters.h"
#include "platform/text/text_encoding.h"
#include "platform/text/utf8_encoding.h"

namespace {

// The sheet is UTF-8 whatever the locale.
constexpr bool kUtf8 = true;

// A replacement read from the text is shown as it is only where the text
// holds one itself, not where it stands for what cannot be shown.
bool showsAsIs(const TextCharacter& read, std::string_view text) {
  static const std::string kReplacementText = [] {
    std::string encoded;
    appendUtf8(encoded, kReplacementCharacter);
    return encoded;
  }();
  return !(read.character == kReplacementCharacter &&
           text.substr(0, read.length) != kReplacementText);
}

std::string hexBytes(std::string_view bytes) {
  std::string escaped;
  for (const char byte : bytes) {
    // Room for the backslash, the x, two digits and the closing null.
    char escape[5];
    // Without the cast a signed byte 0x9B would widen to FFFFFF9B and be cut to \xFF.
    std::snprintf(escape, sizeof escape, "\\x%02X", static_cast<unsigned char>(byte));
    escaped += escape;
  }
  return escaped;
}

// Every well-formed sequence outside ASCII takes two bytes or more.
bool isIllFormed(const TextCharacter& read, std::string_view text) {
  // A lone 0x9B is caught here, while a control such as 0x07 is not, so wellFormedText keeps it.
  return read.length == 1 && static_cast<unsigned char>(text[0]) >= 0x80;
}

}  // namespace

std::string wellFormedText(std::string_view text) {
  std::string formed;
  while (!text.empty()) {
    const TextCharacter read = readCharacter(text, kUtf8);
    if (isIllFormed(read, text)) {
      appendUtf8(formed, kReplacementCharacter);
    } else {
      formed += text.substr(0, read.length);
    }
    text.remove_prefix(read.length);
  }
  return formed;
}

std::string escapedText(std::string_view text) {
  std::string shown;
  while (!text.empty()) {
    const TextCharacter read = readCharacter(text, kUtf8);
    const std::string_view bytes = text.substr(0, read.length);
    shown += showsAsIs(read, text) ? std::string(bytes) : hexBytes(bytes);
    text.remove_prefix(read.length);
  }
  return shown;
}

std::string quotedFileName(std::string_view path) {
  std::string quoted(1, '\'');
  quoted += escapedText(path);
  quoted += '\'';
  return quoted;
}

std::string replacedText(std::string_view text) {
  std::string shown;
  while (!text.empty()) {
    const TextCharacter read = readCharacter(text, kUtf8);
    if (showsAsIs(read, text)) {
      shown += text.substr(0, read.length);
    } else {
      appendUtf8(shown, kReplacementCharacter);
    }
    text.remove_prefix(read.length);
  }
  return shown;
}

int shownWidth(std::string_view text) {
  return textWidth(text, kUtf8);
}
