#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "league/league.h"

// What reading a league file gave: the league, or one line that says why the
// file is not one.
struct LeagueReading {
  std::optional<League> league;
  // With its line end, when there is no league: the file, the line and the
  // key, each shown so that no byte of them acts on a terminal.
  std::string refusal;
};

// Reads the league file (TOML) at `path`.
LeagueReading readLeagueFile(const std::string& path);
// The league in a file's text; `path` names the file in the refusal.
LeagueReading readLeagueText(std::string_view text, const std::string& path);
