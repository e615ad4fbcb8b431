#pragma once

// The keyboard read key by key: no line editing by the terminal, no echo,
// signal keys still on (Ctrl-C, Ctrl-Z, Ctrl-\). The settings found are put
// back on every way out: by leaveRawKeyboardMode, and by the signal handlers
// (terminal_signals.h) for the ways out a signal takes.

// True when `fd` is a terminal whose settings could be set.
bool enterRawKeyboardMode(int fd);
// Puts back the settings found; nothing when they were not changed.
void leaveRawKeyboardMode();

// True when `input` and `output` are the same terminal: keys typed there land
// where the program draws.
bool isSameTerminal(int input, int output);
