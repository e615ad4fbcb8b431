#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// The sheet's columns in their order, said once for the header, the writer
// and the reader. A sheet of the first format has the first sixteen; the
// league's columns follow `balls`, empty outside a league.
enum class SheetColumn : std::size_t {
  Started,
  Lane,
  Game,
  Bowler,
  FirstFrame,  // f1; f2 to f10 follow
  Score = FirstFrame + 10,
  Balls,
  Night,
  Handicap,
  Team,
  Kind,
  For,
  Match,
};

inline constexpr std::array<std::string_view, 22> kSheetColumnNames = {
    "started", "lane",     "game", "bowler", "f1",  "f2",   "f3",    "f4",
    "f5",      "f6",       "f7",   "f8",     "f9",  "f10",  "score", "balls",
    "night",   "handicap", "team", "kind",   "for", "match"};

// The sheets the program reads: the first format's, which `--sheet` keeps
// appending to in its own form, and the league's.
enum class SheetFormat { First, League };

inline constexpr std::size_t kFirstFormatColumns = 16;
inline constexpr std::size_t kLeagueFormatColumns = kSheetColumnNames.size();

constexpr std::size_t columnIndex(SheetColumn column) {
  return static_cast<std::size_t>(column);
}

constexpr std::size_t columnCount(SheetFormat format) {
  return format == SheetFormat::First ? kFirstFormatColumns : kLeagueFormatColumns;
}

// The frame columns f1 to f10, by frame index from 0.
constexpr std::size_t frameColumn(std::size_t frameIndex) {
  return columnIndex(SheetColumn::FirstFrame) + frameIndex;
}
