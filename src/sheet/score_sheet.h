#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/shared_file.h"
#include "sheet/finished_game.h"

struct SheetOpening;

// The score sheet a run appends its finished games to. Each game's rows go in
// one write under the file's lock, after the header when the file is empty;
// a write that fails is taken back whole and tried again, in order, with the
// next game's.
class ScoreSheet {
 public:
  // Opens the file, made when missing; refused when it cannot be appended to
  // or its first line is not the header. Nothing is written here.
  static SheetOpening open(const std::string& path);

  // The game's rows after those still unwritten.
  void append(const FinishedGame& game);
  bool allWritten() const { return unwritten_.empty(); }
  // One line, with its line end, naming the games still unwritten and why;
  // empty when every game is in the file.
  std::string unwrittenReport() const;

 private:
  struct UnwrittenGame {
    std::int32_t number = 0;
    std::string rows;
  };

  ScoreSheet(SharedFile file, std::string path) : file_(std::move(file)), path_(std::move(path)) {}
  // Appends every unwritten game at once; the reason when it could not.
  FileOutcome writeUnwritten();
  // What must go before the rows for the file to stay CSV with its header.
  std::string leadFor(std::int64_t size, std::string& reason) const;

  SharedFile file_;
  std::string path_;
  std::vector<UnwrittenGame> unwritten_;
  std::string lastReason_;
};

struct SheetOpening {
  std::optional<ScoreSheet> sheet;
  std::string refusal;  // one line, with its line end, when there is no sheet
};
