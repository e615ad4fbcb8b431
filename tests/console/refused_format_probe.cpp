// Compiled once as it stands, and once for each REFUSED case, which must not
// compile: a format outside the system's own stops the build.
#include "console/console_operations.h"
#include "console/format_into.h"

void probe() {
  char text[64];
  formatInto(text, "%s has %d", "Ann", 3);
  printFormatted("| Lane: %d |", 1);
#if REFUSED == 1
  printFormatted("%n");
#elif REFUSED == 2
  formatInto(text, "%p", 1);
#elif REFUSED == 3
  printFormatted("%d", "a text for a number");
#elif REFUSED == 4
  formatInto(text, "%d and %d", 1);
#elif REFUSED == 5
  formatInto(text, "%x", 255);
#elif REFUSED == 6
  formatInto(text, "%lf", 1.5);
#endif
}
