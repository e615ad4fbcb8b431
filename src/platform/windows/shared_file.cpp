/*
 * Opens, locks, reads, appends to and truncates a file that other programs may have open too.
 * Paths go through openPath, which refuses what is not a disk file, and failures come back as text
 * from systemReason. Reads name their own offset, while append and cutTo place the handle's file
 * pointer first. None of them takes the lock, so a caller that needs several steps to be one holds
 * lock() until unlock().
 */
#include "platform/shared_file.h"

#include <windows.h>

#include <cstdio>

#include "platform/windows/wide_text.h"

namespace {

// Far past any sheet's end, so that the lock, which Windows enforces on the
// bytes it covers, keeps out the other lanes and not the readers.
constexpr DWORD kLockByteHigh = 0x40000000;

HANDLE fileHandle(std::intptr_t handle) {
  return reinterpret_cast<HANDLE>(handle);
}

// An unlisted code is given by its number: 14 characters of text, at most ten digits and the end
// fit the 40 bytes.
std::string systemReason(DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
      return "No such file or directory";
    case ERROR_ACCESS_DENIED:
      return "Permission denied";
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
      return "in use by another program";
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return "No space left on device";
    case ERROR_WRITE_PROTECT:
      return "Read-only file system";
    case ERROR_NETNAME_DELETED:
    case ERROR_BAD_NETPATH:
    case ERROR_UNEXP_NET_ERR:
      return "the network share is gone";
    default: {
      char text[40];
      std::snprintf(text, sizeof text, "Windows error %lu", static_cast<unsigned long>(error));
      return text;
    }
  }
}

// Win32 takes the offset in two halves: 0x100000005 becomes Offset 5 and OffsetHigh 1.
OVERLAPPED at(std::int64_t offset) {
  OVERLAPPED position{};
  position.Offset = static_cast<DWORD>(static_cast<std::uint64_t>(offset) & 0xFFFFFFFFu);
  position.OffsetHigh = static_cast<DWORD>(static_cast<std::uint64_t>(offset) >> 32);
  return position;
}

// Shared by lock and unlock, since Windows releases a lock only for exactly the range that was
// locked. The byte lies at 2^62.
OVERLAPPED lockByte() {
  OVERLAPPED position{};
  position.OffsetHigh = kLockByteHigh;
  return position;
}

HANDLE openPath(const std::string& path, DWORD access, DWORD disposition, std::string& reason) {
  std::wstring wide;
  if (!wideFromUtf8(path, wide)) {
    reason = "the name is not UTF-8";
    return INVALID_HANDLE_VALUE;
  }
  const HANDLE handle =
      CreateFileW(wide.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                  nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    reason = systemReason(GetLastError());
  } else if (GetFileType(handle) != FILE_TYPE_DISK) {
    // The caller gets no handle to close on this path, so it is closed here.
    CloseHandle(handle);
    reason = "not a regular file";
    return INVALID_HANDLE_VALUE;
  }
  return handle;
}

}  // namespace

SharedFileOpening SharedFile::open(const std::string& path) {
  std::string reason;
  const HANDLE handle = openPath(path, GENERIC_READ | GENERIC_WRITE, OPEN_ALWAYS, reason);
  if (handle == INVALID_HANDLE_VALUE) return {std::nullopt, reason};
  return {SharedFile(reinterpret_cast<std::intptr_t>(handle)), ""};
}

void SharedFile::close() {
  if (handle_ != kNoFile) CloseHandle(fileHandle(handle_));
  // Makes a second close do nothing; the old value may by then belong to another handle.
  handle_ = kNoFile;
}

FileOutcome SharedFile::lock() {
  OVERLAPPED position = lockByte();
  // Without LOCKFILE_FAIL_IMMEDIATELY this waits until the other holder lets go.
  if (!LockFileEx(fileHandle(handle_), LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &position)) {
    return {false, systemReason(GetLastError())};
  }
  return {true, ""};
}

void SharedFile::unlock() {
  OVERLAPPED position = lockByte();
  UnlockFileEx(fileHandle(handle_), 0, 1, 0, &position);
}

std::int64_t SharedFile::size() const {
  LARGE_INTEGER length{};
  if (!GetFileSizeEx(fileHandle(handle_), &length)) return -1;
  return length.QuadPart;
}

// Reaching the end is a success with fewer bytes: for 20 bytes at offset 90 of a 100-byte file,
// the first read gets 10, the next meets the end, and the string shrinks to 10.
FileBytes SharedFile::readAt(std::int64_t offset, std::size_t count) const {
  FileBytes read{true, std::string(count, '\0'), ""};
  std::size_t taken = 0;
  while (taken < count) {
    OVERLAPPED position = at(offset + static_cast<std::int64_t>(taken));
    DWORD got = 0;
    if (!ReadFile(fileHandle(handle_), read.bytes.data() + taken, static_cast<DWORD>(count - taken),
                  &got, &position)) {
      const DWORD error = GetLastError();
      if (error == ERROR_HANDLE_EOF) break;
      return {false, "", systemReason(error)};
    }
    if (got == 0) break;
    taken += got;
  }
  read.bytes.resize(taken);
  return read;
}

// Finding the end and writing there are separate steps, so writers sharing the file need the lock
// around this call. A failure midway leaves the bytes already written in the file.
FileOutcome SharedFile::append(std::string_view bytes) {
  LARGE_INTEGER none{};
  if (!SetFilePointerEx(fileHandle(handle_), none, nullptr, FILE_END)) {
    return {false, systemReason(GetLastError())};
  }
  while (!bytes.empty()) {
    DWORD written = 0;
    if (!WriteFile(fileHandle(handle_), bytes.data(), static_cast<DWORD>(bytes.size()), &written,
                   nullptr)) {
      return {false, systemReason(GetLastError())};
    }
    // No progress and no error would loop for ever, so it is reported as a full disk.
    if (written == 0) return {false, systemReason(ERROR_DISK_FULL)};
    bytes.remove_prefix(written);
  }
  // On the disk before the program goes on: a power cut keeps what it has shown.
  if (!FlushFileBuffers(fileHandle(handle_))) return {false, systemReason(GetLastError())};
  return {true, ""};
}

// SetEndOfFile cuts at the file pointer, hence the move first.
FileOutcome SharedFile::cutTo(std::int64_t length) {
  LARGE_INTEGER position{};
  position.QuadPart = length;
  if (!SetFilePointerEx(fileHandle(handle_), position, nullptr, FILE_BEGIN) ||
      !SetEndOfFile(fileHandle(handle_))) {
    return {false, systemReason(GetLastError())};
  }
  return {true, ""};
}

// Each view lasts only for its call to `take`, which ends the reading by returning false; that
// still counts as success.
FileOutcome readFileChunks(const std::string& path,
                           const std::function<bool(std::string_view)>& take) {
  std::string reason;
  // openPath refuses what is not a disk file before anything is read.
  const HANDLE handle = openPath(path, GENERIC_READ, OPEN_EXISTING, reason);
  if (handle == INVALID_HANDLE_VALUE) return {false, reason};
  FileOutcome outcome{true, ""};
  std::string chunk(65536, '\0');
  for (;;) {
    DWORD got = 0;
    if (!ReadFile(handle, chunk.data(), static_cast<DWORD>(chunk.size()), &got, nullptr)) {
      outcome = {false, systemReason(GetLastError())};
      break;
    }
    if (got == 0 || !take(std::string_view(chunk.data(), got))) break;
  }
  CloseHandle(handle);
  return outcome;
}
