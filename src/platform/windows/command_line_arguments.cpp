#include "platform/command_line_arguments.h"

#include <windows.h>
// After windows.h, whose types it takes.
#include <shellapi.h>

#include "platform/windows/wide_text.h"

// The C runtime's argv holds the arguments in the ANSI code page, where a
// name in another script has already become question marks.
std::vector<std::string> commandLineArguments(int /*argc*/, char** /*argv*/) {
  std::vector<std::string> arguments;
  int count = 0;
  LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
  if (wide == nullptr) return arguments;
  for (int index = 1; index < count; ++index) arguments.push_back(utf8FromWide(wide[index]));
  LocalFree(wide);
  return arguments;
}
