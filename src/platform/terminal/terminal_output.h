#pragma once

#include <cstdint>
#include <string_view>

#include "platform/console_types.h"

// What the terminal device needs of the system it draws on: bytes out, the
// window's size and its changes, and the restore an interrupt writes. Each
// system answers it for its own terminals.
class TerminalOutput {
 public:
  enum class Sent {
    Whole,
    // The window changed while the bytes went out: the rest was left, as the
    // repaint that is due replaces it.
    GaveWay,
    // The terminal refused them for good; nothing more can be sent.
    Refused,
  };

  virtual ~TerminalOutput() = default;

  // Sends `bytes` in as few writes as the system allows.
  virtual Sent send(std::string_view bytes) = 0;
  // The window's columns and rows; {0, 0} when the terminal does not tell.
  virtual Coord windowSize() const = 0;
  // A line feed sent reaches the terminal as a carriage return and line feed
  // (POSIX: OPOST and ONLCR on); false where that is not known.
  virtual bool translatesLineFeeds() const { return false; }
  // True once for each time the terminal may have stopped showing what was
  // drawn: its window resized, or the program continued after a stop.
  virtual bool takeRepaintRequest() = 0;
  // How many times an interrupt has written the restore. One that let the
  // program go on (a stop) leaves a terminal that must be set up again.
  virtual unsigned restoresWritten() const = 0;
  // The bytes an interrupt writes to hand the terminal back, as things stand now.
  virtual void prepareRestore(std::string_view bytes) = 0;
  // The program's own end: writes `restore`, after which an interrupt has
  // nothing to put right.
  virtual void finish(std::string_view restore) = 0;

  // What has gone to the terminal so far, for the figures.
  virtual std::uint64_t bytesSent() const = 0;
  virtual std::uint64_t writeCalls() const = 0;
};
