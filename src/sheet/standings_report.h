#pragma once

#include <string>

// What `tenvale --standings FILE` answers: the standings for standard output,
// or one line for standard error, and the exit status.
struct StandingsReport {
  std::string standings;
  std::string error;
  int status = 0;
};

// Reads the sheet at `path` whole; a sheet that cannot be read, or a row the
// sheet cannot hold, gives no standings at all.
StandingsReport standingsReport(const std::string& path);
