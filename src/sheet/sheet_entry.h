#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "sheet/finished_game.h"
#include "sheet/sheet_columns.h"

// One row of a score sheet as the store hands it back: one bowler's game.
struct SheetEntry {
  int line = 0;         // where the row starts in the file, from 1
  std::string night;    // the night's identity; for a first-format row, its started time and lane
  std::string started;  // as written: ISO 8601 local time with its offset
  std::int32_t lane = 0;
  std::int32_t game = 0;
  std::string match;      // the league match's name, or empty
  bool inLeague = false;  // the row's kind is given: a league night's row
  GameBowler bowler;      // the name as typed (the formula guard taken off), balls re-scored
};

// What is wrong with a row: the column (empty for the row as a whole) and why.
struct RowFault {
  std::string column;
  std::string why;
  bool empty() const { return why.empty(); }
};

// Reads and checks one row after the header: every field well-formed, and
// the balls a whole game by the rules whose frames and score are the ones
// written.
RowFault readEntry(std::span<const std::string_view> fields, SheetFormat format, SheetEntry& entry);

// A started time of the sheet's form, 2026-12-24T20:15:03+01:00, of a real
// date and time.
bool isStartedTime(std::string_view text);

// The words of the kind column; empty outside a league.
std::string_view kindWord(ScoreKind kind);
