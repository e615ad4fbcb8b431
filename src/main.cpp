#include <cstdio>
#include <span>
#include <string>

#include "command_line/command_line.h"
#include "console/console_session.h"
#include "run/application.h"

namespace {

// --help, --version or a refusal: a text and a status, no game.
int answerCommandLine(const CommandLine& commandLine) {
  if (commandLine.request == CommandLineRequest::Refused) {
    std::fputs(refusalText(commandLine).c_str(), stderr);
    return kExitBadUsage;
  }
  const std::string text =
      commandLine.request == CommandLineRequest::Help ? usageText() : versionText();
  // A help that never reached its reader (a full disk, a closed pipe) is no success.
  const bool written = std::fputs(text.c_str(), stdout) >= 0 && std::fflush(stdout) == 0;
  return written ? kExitNormal : kExitOutputFailed;
}

}  // namespace

int main(int argc, char** argv) {
  const CommandLine commandLine = readCommandLine(std::span<const char* const>(argv + 1, argc - 1));
  if (commandLine.request != CommandLineRequest::Play) return answerCommandLine(commandLine);

  startConsoleSession();
  playWholeRun();
  endConsoleSession();
  return kExitNormal;
}
