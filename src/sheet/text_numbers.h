#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Numbers distinct texts 0, 1, 2, ... in the order they are first seen, and
// finds a text's number again. Made for the many nights of a long sheet: the
// texts lie end to end in one buffer and their hash codes in one flat table,
// so that a text costs no allocation of its own and a look-up touches one
// slot of memory, seldom more.
class TextNumbers {
 public:
  struct Numbered {
    std::uint32_t number;
    bool isNew;  // first seen now
  };
  Numbered number(std::string_view text);
  // The text numbered `number`, which is below size().
  std::string_view text(std::uint32_t number) const;
  std::size_t size() const { return ends_.size(); }

 private:
  static constexpr std::uint32_t kFree = UINT32_MAX;
  struct Slot {
    std::size_t hash = 0;
    std::uint32_t number = kFree;
  };

  void grow();

  std::vector<Slot> slots_;        // a power of two of them, never more than half in use
  std::string texts_;              // every text end to end, in the order of their numbers
  std::vector<std::size_t> ends_;  // where each text ends in texts_
};
