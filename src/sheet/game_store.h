#pragma once

#include <string>

#include "sheet/finished_game.h"
#include "sheet/sheet_reading.h"

// Where a run's final games are kept and read back: the one interface the
// run, the standings and the league use; main chooses the store (the CSV
// score sheet its first form).
class GameStore {
 public:
  virtual ~GameStore() = default;

  // Keeps the game, or holds it to be tried again with the next one.
  virtual void append(const FinishedGame& game) = 0;
  // Whether every game appended is kept.
  virtual bool allWritten() const = 0;
  // Empty when every game is kept; else a line naming the games still
  // unwritten and why, then their rows for the user to paste into the store
  // by hand. For standard error.
  virtual std::string unwrittenReport() const = 0;

  // Every entry kept, in order, in one pass whose memory holds one entry; the
  // visitor's gatherings count only when the reading is done (no fault).
  virtual SheetReading readEntries(const EntryVisitor& visit) const = 0;
};
