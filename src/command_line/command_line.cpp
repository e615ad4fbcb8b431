#include "command_line/command_line.h"

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <utility>

#include "version.h"

namespace {

// An argument goes back to the terminal in the complaint; its bytes outside
// printable ASCII are shown as \xHH so that none of them can act as a control.
std::string quoted(std::string_view argument) {
  std::string shown = "'";
  for (const char byte : argument) {
    const auto code = static_cast<unsigned char>(byte);
    if (code >= 0x20 && code < 0x7F) {
      shown += byte;
    } else {
      char escape[5];
      std::snprintf(escape, sizeof escape, "\\x%02X", code);
      shown += escape;
    }
  }
  return shown + "'";
}

CommandLine refused(std::string complaint) {
  return {CommandLineRequest::Refused, std::move(complaint)};
}

bool asksForHelp(std::string_view word, const SystemConventions& system) {
  return word == "--help" || word == "-h" || (system.slashQuestionMarkAsksForHelp && word == "/?");
}

// Options start with '-'; where the system takes "/?" for the help, it is one too.
bool isOption(std::string_view word, const SystemConventions& system) {
  return (!word.empty() && word.front() == '-') || asksForHelp(word, system);
}

// The help's lines stay within an 80-column terminal without its own wrapping.
constexpr std::size_t kHelpColumns = 79;

// Breaks a paragraph between words, each line as full as it can be.
std::string wrapped(std::string_view paragraph) {
  std::string text;
  std::size_t lineLength = 0;
  for (std::size_t start = 0; start < paragraph.size();) {
    const std::size_t end = std::min(paragraph.find(' ', start), paragraph.size());
    const std::string_view word = paragraph.substr(start, end - start);
    if (lineLength > 0) {
      const bool fits = lineLength + 1 + word.size() <= kHelpColumns;
      text += fits ? ' ' : '\n';
      lineLength = fits ? lineLength + 1 : 0;
    }
    text += word;
    lineLength += word.size();
    start = end + 1;
  }
  return text + '\n';
}

std::string interruptAndEndOfInput(const SystemConventions& system) {
  return wrapped("Ctrl-C quits at once (exit status " + std::string(system.interruptedStatus) +
                 "); " + std::string(system.endOfInputKeys) +
                 " ends the input, and the balls still to come count as 0 pins.");
}

std::string helpOption(const SystemConventions& system) {
  return system.slashQuestionMarkAsksForHelp ? "  -h, --help, /? show this help and exit\n"
                                             : "  -h, --help     show this help and exit\n";
}

}  // namespace

CommandLine readCommandLine(std::span<const char* const> arguments,
                            const SystemConventions& system) {
  CommandLine commandLine;
  bool optionsEnded = false;
  for (const char* argument : arguments) {
    const std::string_view word = argument;
    if (optionsEnded || !isOption(word, system)) {
      return refused("unexpected argument " + quoted(word));
    }
    if (word == "--") {
      optionsEnded = true;
    } else if (asksForHelp(word, system)) {
      commandLine.request = CommandLineRequest::Help;
    } else if (word == "--version") {
      // --help wins when both are given, as the usual tools do.
      if (commandLine.request != CommandLineRequest::Help) {
        commandLine.request = CommandLineRequest::Version;
      }
    } else {
      return refused("unknown option " + quoted(word));
    }
  }
  return commandLine;
}

std::string usageText(const SystemConventions& system) {
  return "Usage: tenvale [--help | --version]\n"
         "Keeps the score of a game of ten-pin bowling for 1 to 6 players in a text\n"
         "terminal: the scoreboard before every ball, the winner after the tenth frame.\n"
         "\n"
         "Answer each question with a word and Enter:\n"
         "  1 to 6    how many are playing\n"
         "  a name    for each player, 3 to 16 columns wide, no two alike\n"
         "            (a letter of any script takes one column, a Chinese or\n"
         "            Japanese character or an emoji two)\n"
         "  0 to 10   how many pins the ball hit\n"
         "  f, foul   at the pins question, a foul: it counts 0 and is marked F\n"
         "  undo      at the pins question, takes back the last ball (again and again,\n"
         "            back to the game's first); at the play-again question, the\n"
         "            game's last ball\n"
         "  y, yes    play again, with new players\n"
         "  same      play again with the same players in the same order; from a night's\n"
         "            second game on, its series shows beside the trophy\n"
         "Any other answer to \"play again\" ends the run; f, foul, undo, y, yes and same\n"
         "are taken in any letter case. The board shows a frame once it is complete:\n"
         "X and - a strike, / a spare (X for a 10 after a 0 or a foul: it scores as a\n"
         "spare), - no pins, F a foul, else the pin count.\n" +
         interruptAndEndOfInput(system) +
         "\n"
         "Options:\n" +
         helpOption(system) +
         "      --version  show the version and exit\n"
         "\n"
         "The manual: " +
         std::string(system.manual) + "\n";
}

std::string versionText() {
  return std::string("tenvale (Tenvale Bowling) ") + kTenvaleVersion + "\n";
}

std::string refusalText(const CommandLine& commandLine) {
  return "tenvale: " + commandLine.complaint + "\nTry 'tenvale --help' for more information.\n";
}
