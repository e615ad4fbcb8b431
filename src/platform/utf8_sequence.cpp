#include "platform/utf8_sequence.h"

namespace {

// How many continuation bytes a lead byte announces, counting the old five-
// and six-byte forms that some terminals still wait for.
int continuationsAfter(unsigned char lead) {
  if (lead >= 0xFC) return 5;
  if (lead >= 0xF8) return 4;
  if (lead >= 0xF0) return 3;
  return lead >= 0xE0 ? 2 : 1;
}

}  // namespace

bool leavesSequenceOpen(std::string_view typed) {
  int awaited = 0;
  bool interrupted = false;
  for (const char character : typed) {
    const auto byte = static_cast<unsigned char>(character);
    if (byte < 0x80) {
      interrupted = interrupted || awaited > 0;
      awaited = 0;
    } else if (byte < 0xC0) {
      if (awaited > 0) --awaited;
    } else {
      awaited = continuationsAfter(byte);
    }
  }
  return interrupted || awaited > 0;
}
