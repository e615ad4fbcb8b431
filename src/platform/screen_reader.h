#pragma once

// Whether the environment asks for text a screen reader can follow: ACCESSIBLE
// set to anything but empty or "0" (the variable command-line tools share for
// it), or on Windows a screen reader that says it runs (SPI_GETSCREENREADER).
bool screenReaderAsksForLines();
