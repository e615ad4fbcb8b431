/*
 * Finds the first byte that breaks UTF-8, skipping runs of ASCII in blocks. A lead byte sets how
 * many continuation bytes are owed and, for some leads, narrows the range of the first of them.
 * That count and range stay in the object, so the next call goes on inside a sequence that the
 * last piece cut.
 */
#include "sheet/utf8_check.h"

#include <cstdint>
#include <cstring>

namespace {

constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;

}  // namespace

std::size_t Utf8Check::firstFault(std::string_view bytes) {
  const auto* const start = reinterpret_cast<const unsigned char*>(bytes.data());
  const unsigned char* at = start;
  const unsigned char* const end = at + bytes.size();
  while (at < end) {
    if (owed_ > 0) {
      if (*at < lowest_ || *at > highest_) return static_cast<std::size_t>(at - start);
      // Only the byte right after the lead may have a narrower range; the later ones take the full
      // 80 to BF.
      lowest_ = 0x80;
      highest_ = 0xBF;
      --owed_;
      ++at;
      continue;
    }
    // Thirty-two bytes of ASCII at a time, the usual case, then eight.
    while (end - at >= 32) {
      std::uint64_t words[4];
      // Copied rather than read through a cast pointer, since the bytes may lie at any alignment.
      std::memcpy(words, at, sizeof words);
      // One byte outside ASCII among the 32 sets a high bit in the joined words; the steps below
      // then find which it is.
      if (((words[0] | words[1] | words[2] | words[3]) & kHighBits) != 0) break;
      at += 32;
    }
    if (at == end) break;
    if (end - at >= 8) {
      std::uint64_t word = 0;
      std::memcpy(&word, at, sizeof word);
      if ((word & kHighBits) == 0) {
        at += 8;
        continue;
      }
    }
    const unsigned char lead = *at;
    if (lead < 0x80) {
      ++at;
      continue;
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
      owed_ = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      owed_ = 2;
      // E0 80 would begin an overlong form, so after E0 the next byte must be at least A0; ED A0
      // would begin a surrogate, so after ED it is 9F at most.
      if (lead == 0xE0) lowest_ = 0xA0;
      if (lead == 0xED) highest_ = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      owed_ = 3;
      if (lead == 0xF0) lowest_ = 0x90;
      if (lead == 0xF4) highest_ = 0x8F;
    } else {
      return static_cast<std::size_t>(at - start);
    }
    ++at;
  }
  return std::string_view::npos;
}
