#include "platform/shared_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

namespace {

std::string systemReason(int error) {
  return std::strerror(error);
}

int descriptor(std::intptr_t handle) {
  return static_cast<int>(handle);
}

// A write beyond the file size limit (ulimit -f) would otherwise end the
// program with its record lost; ignored, the write fails with EFBIG.
void failWritesBeyondTheSizeLimit() {
  std::signal(SIGXFSZ, SIG_IGN);
}

constexpr int kFirstOwnDescriptor = 3;

// With a standard descriptor closed, open would give the sheet its number,
// and the screens or an error would be written into the sheet: the sheet is
// moved above them.
int aboveStandardDescriptors(int fd) {
  // A failed open passes through with errno untouched, for the caller to report.
  if (fd < 0 || fd >= kFirstOwnDescriptor) return fd;
  const int moved = ::fcntl(fd, F_DUPFD_CLOEXEC, kFirstOwnDescriptor);
  // close may overwrite errno, and open still needs the reason the duplication failed.
  const int error = errno;
  ::close(fd);
  errno = error;
  return moved;
}

constexpr int kAppending = O_RDWR | O_APPEND | O_CLOEXEC | O_NOCTTY;

// The file, made when missing; `made` says whether this call made it.
int openOrMake(const std::string& path, bool& made) {
  int fd = ::open(path.c_str(), kAppending | O_CREAT | O_EXCL, 0666);
  made = fd >= 0;
  if (fd < 0 && errno == EEXIST) {
    fd = ::open(path.c_str(), kAppending);
    // Gone since, or a link to a file still to be made: made as before.
    if (fd < 0 && errno == ENOENT) {
      fd = ::open(path.c_str(), kAppending | O_CREAT, 0666);
      made = fd >= 0;
    }
  }
  return fd;
}

// A new file's name is in its folder, which a sync of the file's data does
// not put on the disk: without the folder's own sync a power cut could take
// the new sheet, rows and all. Done once, when the file is made.
void syncFolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "."
                             : slash == 0               ? "/"
                                                        : path.substr(0, slash);
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  while (::fsync(fd) != 0 && errno == EINTR) {
  }
  ::close(fd);
}

flock wholeFile(short type) {
  flock range{};
  range.l_type = type;
  range.l_whence = SEEK_SET;
  range.l_start = 0;
  range.l_len = 0;  // to the end, however far it grows
  return range;
}

}  // namespace

SharedFileOpening SharedFile::open(const std::string& path) {
  bool made = false;
  const int fd = aboveStandardDescriptors(openOrMake(path, made));
  if (fd < 0) return {std::nullopt, systemReason(errno)};
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(fd);
    return {std::nullopt, "not a regular file"};
  }
  if (made) syncFolderOf(path);
  failWritesBeyondTheSizeLimit();
  return {SharedFile(fd), ""};
}

void SharedFile::close() {
  // Resetting the handle makes a second close harmless.
  if (handle_ != kNoFile) ::close(descriptor(handle_));
  handle_ = kNoFile;
}

FileOutcome SharedFile::lock() {
  // Waits until other processes let go. The lock belongs to the process, not the descriptor:
  // closing any descriptor of the same file, as readWholeFile does, drops it.
  flock range = wholeFile(F_WRLCK);
  while (::fcntl(descriptor(handle_), F_SETLKW, &range) != 0) {
    if (errno != EINTR) return {false, systemReason(errno)};
  }
  return {true, ""};
}

void SharedFile::unlock() {
  flock range = wholeFile(F_UNLCK);
  ::fcntl(descriptor(handle_), F_SETLK, &range);
}

std::int64_t SharedFile::size() const {
  struct stat status {};
  if (::fstat(descriptor(handle_), &status) != 0) return -1;
  return status.st_size;
}

FileBytes SharedFile::readAt(std::int64_t offset, std::size_t count) const {
  // Fewer bytes than asked for is still success: in a 10-byte file, offset 8 and count 5 give 2
  // bytes.
  FileBytes read{true, std::string(count, '\0'), ""};
  std::size_t taken = 0;
  while (taken < count) {
    const ssize_t got = ::pread(descriptor(handle_), read.bytes.data() + taken, count - taken,
                                static_cast<off_t>(offset + static_cast<std::int64_t>(taken)));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return {false, "", systemReason(errno)};
    if (got == 0) break;
    taken += static_cast<std::size_t>(got);
  }
  read.bytes.resize(taken);
  return read;
}

FileOutcome SharedFile::append(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(descriptor(handle_), bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return {false, systemReason(errno)};
    if (written == 0) return {false, systemReason(ENOSPC)};
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  // On the disk before the program goes on: a power cut keeps what it has shown.
  while (::fdatasync(descriptor(handle_)) != 0) {
    if (errno != EINTR) return {false, systemReason(errno)};
  }
  return {true, ""};
}

FileOutcome SharedFile::cutTo(std::int64_t length) {
  while (::ftruncate(descriptor(handle_), static_cast<off_t>(length)) != 0) {
    if (errno != EINTR) return {false, systemReason(errno)};
  }
  return {true, ""};
}

FileOutcome readFileChunks(const std::string& path,
                           const std::function<bool(std::string_view)>& take) {
  // Without O_NONBLOCK, opening a FIFO would wait for its writer.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return {false, systemReason(errno)};
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(fd);
    return {false, "not a regular file"};
  }
  FileOutcome outcome{true, ""};
  char chunk[65536];
  for (;;) {
    const ssize_t got = ::read(fd, chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      outcome = {false, systemReason(errno)};
      break;
    }
    if (got == 0 || !take(std::string_view(chunk, static_cast<std::size_t>(got)))) break;
  }
  ::close(fd);
  return outcome;
}
