#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "command_line/command_line.h"
#include "console/console_session.h"
#include "platform/command_line_arguments.h"
#include "platform/screen_reader.h"
#include "run/application.h"
#include "screens/plain/plain_presentation.h"
#include "sheet/score_sheet.h"
#include "sheet/standings_report.h"

namespace {

// Text that never reached its reader (a full disk, a closed pipe) is no success.
bool printed(const std::string& text) {
  return std::fputs(text.c_str(), stdout) >= 0 && std::fflush(stdout) == 0;
}

// --help, --version or a refusal: a text and a status, no game.
int answerCommandLine(const CommandLine& commandLine) {
  if (commandLine.request == CommandLineRequest::Refused) {
    std::fputs(refusalText(commandLine).c_str(), stderr);
    return kExitBadUsage;
  }
  const std::string text =
      commandLine.request == CommandLineRequest::Help ? usageText() : versionText();
  return printed(text) ? kExitNormal : kExitOutputFailed;
}

int printStandings(const std::string& path) {
  const StandingsReport report = standingsReport(path);
  if (report.status != kExitNormal) {
    std::fputs(report.error.c_str(), stderr);
    return report.status;
  }
  return printed(report.standings) ? kExitNormal : kExitOutputFailed;
}

int play(const std::optional<std::string>& sheetPath, bool plain) {
  std::optional<ScoreSheet> sheet;
  if (sheetPath) {
    // Refused before the console is touched: no game, the file as it was.
    SheetOpening opening = ScoreSheet::open(*sheetPath);
    if (!opening.sheet) {
      std::fputs(opening.refusal.c_str(), stderr);
      return kExitBadUsage;
    }
    sheet = std::move(opening.sheet);
  }
  startConsoleSession(plain);
  playWholeRun(
      [&sheet](const FinishedGame& game) {
        if (sheet) sheet->append(game);
      },
      plain ? std::make_shared<PlainPresentation>() : nullptr);
  endConsoleSession();
  if (sheet && !sheet->allWritten()) {
    std::fputs(sheet->unwrittenReport().c_str(), stderr);
    return kExitOutputFailed;
  }
  return kExitNormal;
}

}  // namespace

int main(int argc, char** argv) {
  const CommandLine commandLine = readCommandLine(commandLineArguments(argc, argv));
  switch (commandLine.request) {
    case CommandLineRequest::Play:
      return play(commandLine.sheetPath, commandLine.plain || screenReaderAsksForLines());
    case CommandLineRequest::Standings:
      return printStandings(*commandLine.sheetPath);
    default:
      return answerCommandLine(commandLine);
  }
}
