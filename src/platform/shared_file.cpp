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

FileBytes readWholeFile(const std::string& path) {
  std::string bytes;
  const FileOutcome read = readFileChunks(path, [&bytes](std::string_view chunk) {
    bytes += chunk;
    return true;
  });
  if (!read.done) return {false, "", read.reason};
  return {true, std::move(bytes), ""};
}
