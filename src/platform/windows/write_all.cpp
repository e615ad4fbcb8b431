#include "platform/write_all.h"

#include <io.h>
#include <windows.h>

#include <algorithm>
#include <cerrno>

namespace {

constexpr std::size_t kLargestWrite = 1 << 20;

// The system's reason in the C library's terms, as the message about lost
// output words it on every system.
int errnoOf(DWORD error) {
  switch (error) {
    case ERROR_BROKEN_PIPE:
    case ERROR_NO_DATA:
    case ERROR_PIPE_NOT_CONNECTED:
      return EPIPE;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return ENOSPC;
    // Started with standard output closed.
    case ERROR_INVALID_HANDLE:
      return EBADF;
    default:
      return EIO;
  }
}

}  // namespace

// Through the handle, not the C runtime, whose text mode would turn each "\n"
// into "\r\n": the transcript is the same bytes as on any other system.
bool writeAll(int fd, std::string_view data) {
  const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
  if (handle == INVALID_HANDLE_VALUE) {
    errno = EBADF;
    return false;
  }
  while (!data.empty()) {
    const auto count = static_cast<DWORD>(std::min(kLargestWrite, data.size()));
    DWORD written = 0;
    if (!WriteFile(handle, data.data(), count, &written, nullptr)) {
      errno = errnoOf(GetLastError());
      return false;
    }
    if (written == 0) {
      errno = EIO;
      return false;
    }
    data.remove_prefix(written);
  }
  return true;
}
