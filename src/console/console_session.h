#pragma once

// Start-up and shut-down of the console for the real program: the device that
// suits standard output, std::cout and std::cin routed through the layer.
void startConsoleSession();
// Shows everything still pending and leaves the terminal sane.
void endConsoleSession();
