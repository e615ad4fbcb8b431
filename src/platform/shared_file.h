#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// A file that the programs of several lanes append to, each holding the lock
// while it looks at the file's end and writes. Paths are UTF-8 on every
// system; a failure comes back with its reason, a short text of the system's.

struct FileOutcome {
  bool done = false;
  std::string reason;  // when not done
};

struct FileBytes {
  bool done = false;
  std::string bytes;
  std::string reason;  // when not done
};

struct SharedFileOpening;

class SharedFile {
 public:
  // Opens a regular file for reading and appending, made empty when missing.
  // A write beyond the process's file size limit then fails as a full disk
  // does, rather than ending the program.
  static SharedFileOpening open(const std::string& path);

  SharedFile(SharedFile&& other) noexcept;
  SharedFile& operator=(SharedFile&& other) noexcept;
  SharedFile(const SharedFile&) = delete;
  SharedFile& operator=(const SharedFile&) = delete;
  ~SharedFile();

  // Waits until no other program holds the file's lock, then holds it. An
  // advisory lock: readers are not kept out.
  FileOutcome lock();
  void unlock();
  // The file's length in bytes; negative when it cannot be told.
  std::int64_t size() const;
  // Up to `count` bytes from `offset` on: fewer at the end of the file.
  FileBytes readAt(std::int64_t offset, std::size_t count) const;
  // All of `bytes` at the end of the file and on the disk (synced), or the
  // reason they are not; some of them may have reached it then.
  FileOutcome append(std::string_view bytes);
  // Cuts the file back to `length` bytes: what a failed append left is taken
  // back, so that no record stays half-written.
  FileOutcome cutTo(std::int64_t length);

 private:
  explicit SharedFile(std::intptr_t handle) : handle_(handle) {}
  void close();

  // No descriptor on POSIX, INVALID_HANDLE_VALUE on Windows.
  static constexpr std::intptr_t kNoFile = -1;
  std::intptr_t handle_;
};

struct SharedFileOpening {
  std::optional<SharedFile> file;
  std::string reason;  // when there is no file
};

// The whole of a file, read without a lock.
FileBytes readWholeFile(const std::string& path);

// The file read from its start without a lock, each chunk handed to `take`
// as it comes, until the end or until `take` says false. A file that is not
// regular (a FIFO, a device, a folder) is refused at once, without waiting
// for a writer.
FileOutcome readFileChunks(const std::string& path,
                           const std::function<bool(std::string_view)>& take);
