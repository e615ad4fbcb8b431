#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/exit_status.h"
#include "platform/system_conventions.h"

// What the arguments ask for. No arguments: the game.
enum class CommandLineRequest { Play, Help, Version, Standings, Refused };

struct CommandLine {
  CommandLineRequest request = CommandLineRequest::Play;
  // For Refused: the one-line complaint, without the program's name.
  std::string complaint;
  // For Play: the score sheet the finished games go to, if any. For
  // Standings: the sheet they are read from.
  std::optional<std::string> sheetPath;
  // For Play: this machine's lane, on the board and in the sheet.
  std::int32_t lane = 1;
  // For Play: the game as lines only appended, for a screen reader (--plain).
  bool plain = false;
  // For Play in a league: the match's two teams (--teams A,B), and the one
  // this lane bowls when each team has a lane of its own (--team A).
  std::optional<std::pair<std::string, std::string>> teams = std::nullopt;
  std::optional<std::string> laneTeam = std::nullopt;
  // For Play and Standings: the league file, if any.
  std::optional<std::string> leaguePath = std::nullopt;
};

// The arguments after the program's name.
// The arguments after the program's name; "/?" is the help where the system
// takes it so.
CommandLine readCommandLine(std::span<const char* const> arguments,
                            const SystemConventions& system = systemConventions());
CommandLine readCommandLine(const std::vector<std::string>& arguments,
                            const SystemConventions& system = systemConventions());

// The help, in the words of the system it runs on.
std::string usageText(const SystemConventions& system = systemConventions());
std::string versionText();
// The complaint and the hint to --help, for standard error.
std::string refusalText(const CommandLine& commandLine);
