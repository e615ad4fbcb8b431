#pragma once

#include <functional>
#include <optional>

#include "platform/terminal/rgb_colour.h"

// What the environment says about the terminal on standard output.
struct TerminalTraits {
  // TERM unset, empty or "dumb": a terminal that moves no cursor and shows no
  // colour; it gets the plain text a pipe gets, with no escape sequence.
  bool plain = false;
  // NO_COLOR set and not empty, or a terminal that shows fewer than 8
  // colours: no colour sequence at all.
  bool noColour = false;
  // The terminal keeps a stack of window titles (xterm's CSI 22 t and 23 t,
  // also VTE, kitty, foot, alacritty and tmux): the title it had before the
  // game can be given back.
  bool titleStack = false;
  // TMUX set: the terminal is tmux's pane, inside a terminal of its own.
  bool insideTmux = false;
  // COLORTERM says the terminal takes direct colours (24 bits).
  bool directColour = false;
  // The background COLORFGBG gives (rxvt, Konsole and others set it), in the
  // usual colours of its ANSI number.
  std::optional<RgbColour> background;
};

// The value of an environment variable, or null when it is not set.
using EnvironmentLookup = std::function<const char*(const char* name)>;
// How many colours a terminal type shows, 0 for none; nothing when unknown.
using ColourCountLookup = std::function<std::optional<int>(const char* term)>;

TerminalTraits terminalTraits(const EnvironmentLookup& variable,
                              const ColourCountLookup& colourCount = {});
// From the process's own environment and the system's terminal database.
TerminalTraits terminalTraitsOfEnvironment();
