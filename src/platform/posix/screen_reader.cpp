/*
 * Turns one environment variable into a yes or no.
 */
#include "platform/screen_reader.h"

#include <cstdlib>
#include <string_view>

bool screenReaderAsksForLines() {
  const char* const accessible = std::getenv("ACCESSIBLE");
  // Only exactly "0" declines; "false" or "00" count as yes.
  return accessible != nullptr && *accessible != '\0' && std::string_view(accessible) != "0";
}
