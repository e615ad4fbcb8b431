#pragma once

#include <cstddef>

// A generator of our own, so the runs are the same with every library.
class Draw {
 public:
  explicit Draw(unsigned seed) : state_(seed * 2654435761u + 7u) {}
  unsigned next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }
  int below(int bound) { return static_cast<int>(next() % static_cast<unsigned>(bound)); }
  template <typename T, std::size_t N>
  const T& pick(const T (&items)[N]) {
    return items[below(static_cast<int>(N))];
  }

 private:
  unsigned state_;
};
