#pragma once

#include <string_view>

// What the terminal device needs from signals. SIGINT, SIGTERM and SIGHUP leave
// the terminal sane and end the program with the signal's own status; SIGTSTP
// leaves it sane before stopping; SIGCONT and SIGWINCH ask for a repaint, which
// also wakes a wait for input. The handlers only write prepared bytes and set
// flags, so they are safe at any point of the program.

// Installs the handlers, writing the restore bytes to `outputFd`.
void installTerminalSignals(int outputFd);
// Puts back the default actions.
void removeTerminalSignals();

// What the handlers write before the program stops or ends: the bytes that put
// the terminal back the way a shell expects it, as things stand now.
void setRestoreSequence(std::string_view bytes);

// Output to the terminal is being written; a handler that interrupts it first
// cancels any sequence the terminal was left in the middle of.
void setOutputInProgress(bool inProgress);

// The terminal may no longer show what was drawn (resized, or continued after
// a stop). Takes the request: true once per request.
bool takeRepaintRequest();
// Whether a request is waiting, without taking it.
bool repaintRequested();
// For the program's own use and tests: the same request a signal makes.
void requestRepaint();

// Waits until `fd` has input to read (true), or until a signal arrives that
// may have asked for a repaint (false): the caller flushes, which repaints if
// asked, and waits again. Without the handlers installed it returns true at
// once and the read itself waits.
bool waitForInput(int fd);
