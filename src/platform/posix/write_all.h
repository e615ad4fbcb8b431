#pragma once

#include <cstdint>
#include <string_view>

#include "platform/write_all.h"

// How a write to a terminal waits and when it gives way: the device's own
// writes wait in a way a signal wakes, and leave the rest when a repaint is
// due; a signal handler's writes wait on the descriptor alone. Every hook is
// safe in a signal handler where the caller needs it to be.
struct WriteHooks {
  // Waits until `fd` may take output again; false when it never will. Null:
  // a poll of `fd` alone.
  bool (*waitForRoom)(int fd) = nullptr;
  // Asked after each part that went out; true leaves the rest.
  bool (*giveWay)() = nullptr;
};

// What one call of writeAll did.
struct WriteTally {
  std::uint64_t bytes = 0;
  std::uint64_t calls = 0;
};

enum class WriteEnd { Whole, GaveWay, Refused };

// Writes all of `data` to `fd` in as few write calls as the kernel allows,
// retrying partial writes and interruptions, and waiting while a non-blocking
// descriptor is full. Only calls write and poll of its own.
WriteEnd writeAll(int fd, std::string_view data, const WriteHooks& hooks, WriteTally& tally);
