#pragma once

#include <span>
#include <string>

// What the arguments ask for. No arguments: the game.
enum class CommandLineRequest { Play, Help, Version, Refused };

struct CommandLine {
  CommandLineRequest request = CommandLineRequest::Play;
  // For Refused: the one-line complaint, without the program's name.
  std::string complaint;
};

inline constexpr int kExitNormal = 0;
// The help or the version could not be written.
inline constexpr int kExitOutputFailed = 1;
inline constexpr int kExitBadUsage = 2;

// The arguments after the program's name.
CommandLine readCommandLine(std::span<const char* const> arguments);

std::string usageText();
std::string versionText();
// The complaint and the hint to --help, for standard error.
std::string refusalText(const CommandLine& commandLine);
