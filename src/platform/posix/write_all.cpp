#include "platform/write_all.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

bool writeAll(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t written = ::write(fd, data.data(), data.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      if (errno == EAGAIN || errno == EWOULDBLOCK) {
        // Non-blocking output, full for now (a paused terminal, a slow
        // reader): it takes more once it is ready.
        pollfd watched = {fd, POLLOUT, 0};
        if (::poll(&watched, 1, -1) < 0 && errno != EINTR) return false;
        continue;
      }
      return false;
    }
    // Takes nothing and says no error: retrying would spin.
    if (written == 0) return false;
    data.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}
