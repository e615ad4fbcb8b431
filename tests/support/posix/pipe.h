#pragma once

#include <unistd.h>

#include <gtest/gtest.h>

#include <string>

// A pipe standing for a terminal or a redirected standard output: what is
// written to it can be read back.
class Pipe {
 public:
  Pipe() {
    if (::pipe(fds_) != 0) ADD_FAILURE() << "pipe failed";
  }
  ~Pipe() {
    closeWriter();
    if (fds_[0] >= 0) ::close(fds_[0]);
  }
  Pipe(const Pipe&) = delete;
  Pipe& operator=(const Pipe&) = delete;

  int reader() const { return fds_[0]; }
  int writer() const { return fds_[1]; }
  void closeWriter() {
    if (fds_[1] >= 0) ::close(fds_[1]);
    fds_[1] = -1;
  }
  // Everything written, once every writer is gone.
  std::string readAll() {
    closeWriter();
    std::string bytes;
    char chunk[256];
    ssize_t got = 0;
    while ((got = ::read(fds_[0], chunk, sizeof chunk)) > 0) {
      bytes.append(chunk, static_cast<std::size_t>(got));
    }
    return bytes;
  }

 private:
  int fds_[2] = {-1, -1};
};
