/*
 * Gives each new text the next number by probing a hash table of numbers, while the texts
 * themselves lie in one buffer that the stored ends divide.
 */
#include "sheet/text_numbers.h"

#include <functional>

namespace {

constexpr std::size_t kFirstSlots = 64;

}  // namespace

// The view points into the shared buffer, so adding a new text may leave it dangling.
std::string_view TextNumbers::text(std::uint32_t number) const {
  // A text begins where the one before it ends: after "ab" and "cde" the ends are 2 and 5, so text
  // 1 begins at 2 and is 3 bytes long.
  const std::size_t begin = number == 0 ? 0 : ends_[number - 1];
  return std::string_view(texts_).substr(begin, ends_[number] - begin);
}

TextNumbers::Numbered TextNumbers::number(std::string_view wanted) {
  // Growing before the search keeps free slots in the table; without one, the search for a new
  // text would never stop. With 64 slots, the table doubles once 32 texts are held.
  if ((ends_.size() + 1) * 2 > slots_.size()) grow();
  const std::size_t hash = std::hash<std::string_view>{}(wanted);
  const std::size_t mask = slots_.size() - 1;
  // Open addressing: the slots after the hash's own, in turn, up to a free one.
  for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
    Slot& slot = slots_[at];
    if (slot.number == kFree) {
      slot = {hash, static_cast<std::uint32_t>(ends_.size())};
      texts_.append(wanted);
      ends_.push_back(texts_.size());
      return {slot.number, true};
    }
    if (slot.hash == hash && text(slot.number) == wanted) return {slot.number, false};
  }
}

void TextNumbers::grow() {
  std::vector<Slot> slots(slots_.empty() ? kFirstSlots : slots_.size() * 2);
  const std::size_t mask = slots.size() - 1;
  for (const Slot& slot : slots_) {
    if (slot.number == kFree) continue;
    // The kept hash places the slot anew without reading its text, and the texts are known to
    // differ, so only a free slot is sought.
    std::size_t at = slot.hash & mask;
    while (slots[at].number != kFree) at = (at + 1) & mask;
    slots[at] = slot;
  }
  slots_ = std::move(slots);
}
