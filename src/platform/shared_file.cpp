#include "platform/shared_file.h"

// Owning a file is the same on every system; only closing it is each one's.

SharedFile::SharedFile(SharedFile&& other) noexcept : handle_(other.handle_) {
  other.handle_ = kNoFile;
}

SharedFile& SharedFile::operator=(SharedFile&& other) noexcept {
  if (this != &other) {
    close();
    handle_ = other.handle_;
    other.handle_ = kNoFile;
  }
  return *this;
}

SharedFile::~SharedFile() {
  close();
}
