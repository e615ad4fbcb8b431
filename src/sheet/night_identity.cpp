/*
 * Makes a random identity from 16 bytes, written as 32 hex digits with four dashes, and checks the
 * same form in a given text. kDashes serves both, so writing and checking agree on the places.
 */
#include "sheet/night_identity.h"

#include <array>
#include <cstdint>
#include <random>

namespace {

constexpr std::size_t kBytes = 16;
constexpr std::size_t kTextLength = 36;
constexpr std::array<std::size_t, 4> kDashes = {8, 13, 18, 23};
constexpr const char* kHexDigits = "0123456789abcdef";

bool isDashAt(std::size_t index) {
  for (const std::size_t dash : kDashes) {
    if (dash == index) return true;
  }
  return false;
}

bool isHexDigit(char character) {
  return (character >= '0' && character <= '9') || (character >= 'a' && character <= 'f') ||
         (character >= 'A' && character <= 'F');
}

}  // namespace

std::string newNightIdentity() {
  // The system's entropy on both systems (getrandom on Linux, rand_s with
  // mingw-w64): a clock or a seed would repeat across lanes started together.
  std::random_device entropy;
  std::array<std::uint8_t, kBytes> bytes{};
  for (std::size_t index = 0; index < kBytes; index += 4) {
    const std::uint32_t word = entropy();
    for (std::size_t part = 0; part < 4; ++part) {
      bytes[index + part] = static_cast<std::uint8_t>(word >> (8 * part));
    }
  }
  bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4: random
  // The top two bits become 10, so this byte's first digit is 8, 9, a or b.
  bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // the RFC 4122 variant
  std::string identity;
  for (std::size_t index = 0; index < kBytes; ++index) {
    // The length so far, dashes included, is the index of the next character: four bytes give 8,
    // so a dash comes before the fifth. Each dash position falls between two bytes.
    if (isDashAt(identity.size())) identity += '-';
    identity += kHexDigits[bytes[index] >> 4];
    identity += kHexDigits[bytes[index] & 0x0F];
  }
  return identity;
}

bool isNightIdentity(std::string_view text) {
  if (text.size() != kTextLength) return false;
  for (std::size_t index = 0; index < text.size(); ++index) {
    // Only the form is checked: the version and variant digits may be any hex digit.
    if (isDashAt(index) ? text[index] != '-' : !isHexDigit(text[index])) return false;
  }
  return true;
}
