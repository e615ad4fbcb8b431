#pragma once

#include <array>
#include <streambuf>

// Standard input for the prompts: reads the file descriptor in large chunks,
// shows everything written so far before it blocks, and tells the console
// device what was read so that the console's echo of it lands in its model.
class KeyboardInput : public std::streambuf {
 public:
  explicit KeyboardInput(int fd = 0) : fd_(fd) {}

 protected:
  int_type underflow() override;

 private:
  int fd_;
  std::array<char, 1 << 16> buffer_{};
};
