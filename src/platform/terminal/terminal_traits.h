#pragma once

#include <functional>

// What the environment says about the terminal on standard output.
struct TerminalTraits {
  // TERM unset, empty or "dumb": a terminal that moves no cursor and shows no
  // colour; it gets the plain text a pipe gets, with no escape sequence.
  bool plain = false;
  // NO_COLOR set and not empty: no colour sequence at all.
  bool noColour = false;
  // The terminal keeps a stack of window titles (xterm's CSI 22 t and 23 t,
  // also VTE, kitty, foot, alacritty and tmux): the title it had before the
  // game can be given back.
  bool titleStack = false;
};

// The value of an environment variable, or null when it is not set.
using EnvironmentLookup = std::function<const char*(const char* name)>;

TerminalTraits terminalTraits(const EnvironmentLookup& variable);
// From the process's own environment.
TerminalTraits terminalTraitsOfEnvironment();
