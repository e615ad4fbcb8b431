#pragma once

#include <cstddef>
#include <streambuf>
#include <string_view>

// Standard input for the fuzzers: the bytes of one input, handed over one line
// at a time and echoed into the console device as each line is read, as a
// console echoes a typed line. The bytes are not copied; they must outlive it.
class TypedInput : public std::streambuf {
 public:
  explicit TypedInput(std::string_view bytes) : rest_(bytes) {}

  // How many lines the program has taken so far.
  std::size_t linesRead() const { return linesRead_; }

 protected:
  int_type underflow() override;
  // -1 once every byte has been handed over: the next read meets the end.
  std::streamsize showmanyc() override;

 private:
  std::string_view rest_;
  std::size_t linesRead_ = 0;
};
