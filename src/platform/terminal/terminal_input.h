#pragma once

#include <cstddef>
#include <span>

// What the keyboard needs of the system it reads from: keys as the bytes a
// terminal sends for them, read one by one where the system allows, with a
// wait that a window change or a signal cuts short and a time limit for the
// terminal's replies. Each system answers it for its own terminals.
class TerminalInput {
 public:
  struct Read {
    enum class Outcome {
      Bytes,  // `count` bytes in the buffer
      Woken,  // cut short by a change the console should show first; read again
      TimedOut,
      Ended,  // nothing more will ever come
    };
    Outcome outcome = Outcome::Ended;
    std::size_t count = 0;
  };

  virtual ~TerminalInput() = default;

  // False where nothing can ever be typed (closed, or open for writing only).
  virtual bool readable() const = 0;
  // Keys one by one, without echo, the interrupt keys still on; false where the
  // settings could not be set. Every way out puts back the settings found.
  virtual bool enterKeyMode() = 0;
  virtual void leaveKeyMode() = 0;
  // Before each wait: sets the keys' settings again where a continue left
  // them owed.
  virtual void settle() = 0;
  // Waits at most `timeoutMilliseconds` (-1 for no limit) and reads what came.
  virtual Read read(std::span<char> buffer, int timeoutMilliseconds) = 0;
};
