#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What the results screen shows of the night a game belongs to: the games its
// bowlers have played together so far, the one on the board the last.
// A long night's series holds its newest games and the totals of the rest:
// this many, more than the widest series shown can hold (a game's column takes
// at least four).
inline constexpr std::size_t kSeriesGamesKept = 32;

// In a match: a substitute, or an absent bowler's set score.
enum class SeriesMark { None, Substitute, Absent };

struct BowlerSeries {
  std::string name;                  // as typed
  std::vector<std::int32_t> scores;  // one a game, in the order played
  // In a league night, every bowler's: fixed from the night's start.
  std::optional<std::int32_t> handicap = std::nullopt;
  // The night's games before those in `scores`, and their total.
  std::int32_t earlierGames = 0;
  std::int32_t earlierTotal = 0;
  SeriesMark mark = SeriesMark::None;
};

// The name as the board's tables show it: "Zed(s)" a substitute, "Fay(a)"
// an absent bowler.
inline std::string markedName(const BowlerSeries& bowler) {
  switch (bowler.mark) {
    case SeriesMark::Substitute:
      return bowler.name + "(s)";
    case SeriesMark::Absent:
      return bowler.name + "(a)";
    case SeriesMark::None:
      break;
  }
  return bowler.name;
}

struct NightSeries {
  std::vector<std::int32_t> gameNumbers;  // as the board numbered the games
  std::vector<BowlerSeries> bowlers;      // in registration order
  // The night's games before those in `gameNumbers`.
  std::int32_t earlierGames = 0;
};
