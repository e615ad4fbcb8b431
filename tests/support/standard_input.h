#pragma once

#include <iostream>
#include <streambuf>

// Standard input read from `keyboard` while this lives, where the program's
// keyboard stands; the real one is put back after.
class StandardInputFrom {
 public:
  explicit StandardInputFrom(std::streambuf& keyboard) : saved_(std::cin.rdbuf(&keyboard)) {
    std::cin.clear();
  }
  ~StandardInputFrom() {
    std::cin.rdbuf(saved_);
    std::cin.clear();
  }
  StandardInputFrom(const StandardInputFrom&) = delete;
  StandardInputFrom& operator=(const StandardInputFrom&) = delete;

 private:
  std::streambuf* saved_;
};
