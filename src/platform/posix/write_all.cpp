#include "platform/posix/write_all.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace {

bool pollForRoom(int fd) {
  pollfd watched = {fd, POLLOUT, 0};
  return ::poll(&watched, 1, -1) >= 0 || errno == EINTR;
}

}  // namespace

WriteEnd writeAll(int fd, std::string_view data, const WriteHooks& hooks, WriteTally& tally) {
  while (!data.empty()) {
    const ssize_t written = ::write(fd, data.data(), data.size());
    ++tally.calls;
    if (written < 0) {
      if (errno == EAGAIN || errno == EWOULDBLOCK) {
        // Non-blocking output, full for now (a paused terminal, a slow
        // reader): it takes more once it is ready.
        if (!(hooks.waitForRoom != nullptr ? hooks.waitForRoom : pollForRoom)(fd)) {
          return WriteEnd::Refused;
        }
      } else if (errno != EINTR) {
        return WriteEnd::Refused;
      }
    } else if (written == 0) {
      // Takes nothing and says no error: retrying would spin.
      errno = EIO;
      return WriteEnd::Refused;
    } else {
      tally.bytes += static_cast<std::uint64_t>(written);
      data.remove_prefix(static_cast<std::size_t>(written));
    }
    if (!data.empty() && hooks.giveWay != nullptr && hooks.giveWay()) return WriteEnd::GaveWay;
  }
  return WriteEnd::Whole;
}

bool writeAll(int fd, std::string_view data) {
  WriteTally tally;
  return writeAll(fd, data, WriteHooks{}, tally) == WriteEnd::Whole;
}
