#pragma once

// Start-up and shut-down of the console for the real program: the device that
// suits standard output, std::cout and std::cin routed through the layer.
// `linesOnly`: text only appended, never a cursor move (the plain game).
void startConsoleSession(bool linesOnly = false);
// Shows everything still pending and leaves the terminal sane.
void endConsoleSession();
