#include "platform/write_all.h"

#include <io.h>
#include <windows.h>

#include <algorithm>

namespace {
constexpr std::size_t kLargestWrite = 1 << 20;
}  // namespace

// Through the handle, not the C runtime, whose text mode would turn each "\n"
// into "\r\n": the transcript is the same bytes as on any other system.
bool writeAll(int fd, std::string_view data) {
  const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
  if (handle == INVALID_HANDLE_VALUE) return false;
  while (!data.empty()) {
    const auto count = static_cast<DWORD>(std::min(kLargestWrite, data.size()));
    DWORD written = 0;
    if (!WriteFile(handle, data.data(), count, &written, nullptr) || written == 0) return false;
    data.remove_prefix(written);
  }
  return true;
}
