/*
 * A non-empty ACCESSIBLE variable decides, "0" alone meaning no; otherwise Windows' own
 * screen-reader flag does, a failed query counting as no.
 */
#include "platform/screen_reader.h"

#include <windows.h>

#include <cstdlib>
#include <string_view>

bool screenReaderAsksForLines() {
  const char* const accessible = std::getenv("ACCESSIBLE");
  if (accessible != nullptr && *accessible != '\0') return std::string_view(accessible) != "0";
  BOOL running = FALSE;
  return SystemParametersInfoW(SPI_GETSCREENREADER, 0, &running, 0) != 0 && running != FALSE;
}
