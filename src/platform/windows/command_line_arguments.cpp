#include "platform/command_line_arguments.h"

#include "platform/windows/wide_text.h"

namespace {

// The C runtime's own reading of the command line, in wide characters: the
// same words its argv holds, where a name in another script has become
// question marks in the ANSI code page. (CommandLineToArgvW would read it as
// well, at the cost of loading the shell's library.)
struct RuntimeStartup {
  int newMode = 0;
};
extern "C" int __wgetmainargs(int* count, wchar_t*** arguments, wchar_t*** environment,
                              int expandWildcards, RuntimeStartup* startup);

}  // namespace

std::vector<std::string> commandLineArguments(int /*argc*/, char** /*argv*/) {
  std::vector<std::string> arguments;
  int count = 0;
  wchar_t** wide = nullptr;
  wchar_t** environment = nullptr;
  RuntimeStartup startup;
  if (__wgetmainargs(&count, &wide, &environment, 0, &startup) != 0 || wide == nullptr) {
    return arguments;
  }
  for (int index = 1; index < count; ++index) arguments.push_back(utf8FromWide(wide[index]));
  return arguments;
}
