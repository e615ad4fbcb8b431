#pragma once

#include <termios.h>

#include <string_view>

// What the terminal device and the keyboard need from signals. SIGINT, SIGTERM,
// SIGHUP and SIGQUIT leave the terminal sane (its keyboard settings too) and
// end the program with the signal's own status, and so do the faults where no
// one else handles them; SIGTSTP leaves it sane before stopping; SIGCONT sets
// the keyboard again and, like SIGWINCH, asks for a repaint, which also wakes
// a wait. The handlers only restore prepared settings, write prepared bytes and
// set flags, so they are safe at any point of the program.

// Installs the handlers, writing the restore bytes to `outputFd`.
void installTerminalSignals(int outputFd);
// Puts back the default actions.
void removeTerminalSignals();

// Puts the terminal back now, as a handler would: the program is ending by a
// way of its own.
void restoreTerminalNow();

// While `beforeEnd` is given, SIGINT, SIGTERM, SIGHUP and SIGQUIT are held
// back: the program's own flow, at its next wait for input or output, calls
// `beforeEnd` and then ends as the signal would have. Given none, a signal held
// back meanwhile ends the program now.
void deferEndingSignals(void (*beforeEnd)());
// As deferEndingSignals, but a signal held back already ends the program now,
// `beforeEnd` first.
void deferEndingSignalsOrEndNow(void (*beforeEnd)());

// What the handlers write before the program stops or ends: the bytes that put
// the terminal back the way a shell expects it, as things stand now.
void setRestoreSequence(std::string_view bytes);

// How many times a handler has written the restore. One that lets the
// program go on (a stop) leaves a terminal that must be set up again.
unsigned restoreWriteCount();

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

// The keyboard's settings, held here alone: `original` is put back before the
// program stops or ends, `raw` set again when it continues in the foreground.
void setKeyboardModes(int fd, const termios& original, const termios& raw);
// The terminal whose settings are held; -1 when none are.
int keyboardModesTerminal();
// Puts the original settings back; from here on the handlers leave the keyboard alone.
void putBackKeyboardModes();
// Forgets the settings without setting anything: they never took effect.
void clearKeyboardModes();
// Sets the keyboard's raw settings if a continue in the background left them
// owed and the program is in the foreground now.
void settleKeyboardMode();

enum class Readiness {
  Ready,  // or an error or hang-up, which the read or write tells
  Woken,  // a signal arrived that may have asked for a repaint
  TimedOut,
  OutputGone,  // the watched output has no reader any more
};

// Waits until `fd` has input to read, or a signal wakes the wait, or
// `timeoutMilliseconds` pass (-1 for no limit), or the output `watchedOutput`
// (-1 for none) loses its reader. On a wake-up the caller flushes, which
// repaints if asked, and waits again. The wait does not depend on the
// descriptor blocking.
Readiness waitForInput(int fd, int timeoutMilliseconds = -1, int watchedOutput = -1);
// Waits until `fd` takes output again, or a signal wakes the wait.
Readiness waitForOutput(int fd);
