/*
 * Writes until nothing is left, dropping what each call took and trying again when a signal
 * interrupts it.
 */
#include "platform/write_all.h"

#include <unistd.h>

#include <cerrno>

bool writeAll(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t written = ::write(fd, data.data(), data.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}
