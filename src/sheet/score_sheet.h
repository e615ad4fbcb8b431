#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/shared_file.h"
#include "sheet/finished_game.h"
#include "sheet/game_store.h"
#include "sheet/sheet_form.h"

struct SheetOpening;

// The score sheet a run appends its finished games to: the CSV form of the
// store. Each game's rows go in one write under the file's lock, after the
// header when the file is empty, in the sheet's own form; a write that fails
// is taken back whole and tried again, in order, with the next game's.
class ScoreSheet : public GameStore {
 public:
  // Opens the file, made when missing, and reads it whole once: refused when
  // it cannot be appended to, or when a row is one the standings would refuse.
  // Nothing is written here.
  static SheetOpening open(const std::string& path);

  // The game's rows after those still unwritten.
  void append(const FinishedGame& game) override;
  bool allWritten() const override { return unwritten_.empty(); }
  // The line naming the games still unwritten and why, then the header and
  // their rows; empty when every game is in the file.
  std::string unwrittenReport() const override;
  SheetReading readEntries(const EntryVisitor& visit) const override;

  // The sheet's format: a league keeps its nights only in the league's.
  SheetFormat format() const { return form_.format; }
  const SheetForm& form() const { return form_; }

 private:
  struct UnwrittenGame {
    std::int32_t number = 0;
    std::string rows;
  };

  ScoreSheet(SharedFile file, std::string path, SheetForm form, bool headerMissing)
      : file_(std::move(file)),
        path_(std::move(path)),
        form_(std::move(form)),
        headerMissing_(headerMissing) {}
  // Appends every unwritten game at once; the reason when it could not.
  FileOutcome writeUnwritten();
  // What must go before the rows for the file to stay CSV with its header.
  std::string leadFor(std::int64_t size, std::string& reason) const;

  // Reading takes its lock too, which changes nothing of the file.
  mutable SharedFile file_;
  std::string path_;
  SheetForm form_;
  // At the opening the file held no header (it was empty, or only a
  // byte-order mark): the first game brings it.
  bool headerMissing_ = false;
  std::vector<UnwrittenGame> unwritten_;
  std::string lastReason_;
  // For a game that comes without its night's identity: one made here for
  // each night (its start and lane), so that no two nights share one.
  std::map<std::pair<std::chrono::system_clock::time_point, std::int32_t>, std::string> madeNights_;
};

struct SheetOpening {
  std::optional<ScoreSheet> sheet;
  std::string refusal;  // one line, with its line end, when there is no sheet
};
