#pragma once

#include <memory>
#include <streambuf>

#include "platform/console_device.h"

// What the console session asks of the system it runs on: its output device,
// its keyboard and its handling of interrupts. src/platform/posix and
// src/platform/windows each answer it; the build takes the one it targets.

// Readies the process and gives the device that suits standard output: the
// terminal or the console when it is one, the no-console device otherwise.
// From here on an interrupt puts back what the device changes before the
// program ends. `linesOnly`: text only appended, as a screen reader follows
// it, never a cursor move: what a pipe gets, shown safely at a terminal.
std::unique_ptr<ConsoleDevice> openOutputDevice(bool linesOnly = false);
// Whether the keyboard shows what is typed as it is typed (a terminal or a
// console in its own line editing), once it is open.
bool keyboardShowsTyping();
// Standard input, once `output` is in place: what was written to it shows
// before the keyboard waits.
std::streambuf& openKeyboard(ConsoleDevice& output);
// Gives back the keyboard's settings; the device is still in place.
void releaseKeyboard();
// Once the device is gone: interrupts have their default effect again.
void removeInterruptHandling();
// Last of all: where the console's window was made for this run alone and
// closes with it (a program started from Explorer), it says so and waits for
// a key, so that the results can be read. Elsewhere nothing.
void awaitClosingKey();
