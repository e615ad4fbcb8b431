#pragma once

#include <filesystem>
#include <random>
#include <string>

// A new, empty directory of the system's temporary one, named for `purpose`
// and made unique: two runs of the tests at once (two builds, two worktrees)
// never share one.
inline std::filesystem::path scratchDirectory(const std::string& purpose) {
  std::random_device random;
  const std::filesystem::path directory =
      std::filesystem::temp_directory_path() /
      ("tenvale-" + purpose + "-" + std::to_string(random()) + std::to_string(random()));
  std::filesystem::create_directories(directory);
  return directory;
}
