/*
 * Writes a finished game as CSV text in a sheet's own form, one row for each bowler. sheetRows()
 * makes the start time once, bowlerRow() places the values by column in a RowFields, and its
 * line() joins them. The rows must satisfy readEntry(), or the sheet is refused when it is next
 * read.
 */
#include "sheet/sheet_rows.h"

#include <array>

#include "sheet/csv_text.h"
#include "sheet/formula_guard.h"
#include "sheet/frame_notation.h"
#include "sheet/local_time.h"
#include "sheet/sheet_entry.h"
#include "sheet/shown_text.h"

namespace {

// The row's fields by column, each with whether it is a number (left bare
// when the sheet quotes its text).
class RowFields {
 public:
  explicit RowFields(const SheetForm& form) : form_(form) {}

  void text(SheetColumn column, std::string_view value) { put(column, value, false); }
  void number(SheetColumn column, std::int64_t value) { put(column, std::to_string(value), true); }
  void frame(std::size_t frameIndex, std::string_view value) {
    put(static_cast<SheetColumn>(frameColumn(frameIndex)), value, false);
  }

  // A column never filled is still an empty field with its separator, so the count matches the
  // header. A first-format row stops after 16 columns.
  std::string line() const {
    std::string row;
    for (std::size_t index = 0; index < columnCount(form_.format); ++index) {
      if (index > 0) row += form_.separator;
      row += fields_[index];
    }
    return row + form_.lineEnd;
  }

 private:
  void put(SheetColumn column, std::string_view value, bool isNumber) {
    const bool quoted = form_.quotesText && !isNumber && !value.empty();
    fields_[columnIndex(column)] = csvField(value, form_.separator, quoted);
  }

  // Only a reference: the form must outlive the row.
  const SheetForm& form_;
  std::array<std::string, kLeagueFormatColumns> fields_;
};

// The frames' notation and the numbers are the program's own; only the names
// were typed. The sheet is UTF-8: a byte of a name that is not becomes U+FFFD.
std::string typedText(const std::string& typed) {
  // Made well-formed first, so that the guard judges the text that is really written.
  return guardedText(wellFormedText(typed));
}

std::string bowlerRow(const std::string& started, const FinishedGame& game,
                      const GameBowler& bowler, const SheetForm& form) {
  RowFields row(form);
  row.text(SheetColumn::Started, started);
  row.number(SheetColumn::Lane, game.lane);
  row.number(SheetColumn::Game, game.game);
  row.text(SheetColumn::Bowler, typedText(bowler.name));
  const auto frames = splitFrames(bowler.balls);
  for (std::size_t index = 0; index < frames.size(); ++index) {
    row.frame(index, frameNotation(frames[index]));
  }
  row.number(SheetColumn::Score, bowler.score);
  row.text(SheetColumn::Balls, ballsText(bowler.balls));
  if (form.format == SheetFormat::League) {
    row.text(SheetColumn::Night, game.night);
    // No handicap leaves the field empty, which reads back as none; a handicap of 0 is written as
    // "0".
    if (bowler.handicap) row.number(SheetColumn::Handicap, *bowler.handicap);
    row.text(SheetColumn::Team, typedText(bowler.team));
    // One sign of a league is enough: a handicap of 0 alone gives the kind "bowled". With no sign
    // the kind stays empty, and the row reads back as bowled outside a league.
    const bool inLeague = bowler.handicap.has_value() || !bowler.team.empty() ||
                          bowler.kind != ScoreKind::Bowled || !game.match.empty();
    if (inLeague) row.text(SheetColumn::Kind, kindWord(bowler.kind));
    row.text(SheetColumn::For, typedText(bowler.standsInFor));
    row.text(SheetColumn::Match, typedText(game.match));
  }
  return row.line();
}

}  // namespace

std::string headerLine(const SheetForm& form) {
  std::string header;
  for (std::size_t index = 0; index < columnCount(form.format); ++index) {
    if (index > 0) header += form.separator;
    // Quoted like the rows' text, because the reader learns quotesText from the header's first
    // field.
    header += csvField(kSheetColumnNames[index], form.separator, form.quotesText);
  }
  return header + form.lineEnd;
}

// A strike, a foul and a seven give "10 F 7". No balls give an empty text, as an absent bowler's
// row needs.
std::string ballsText(const std::vector<Ball>& balls) {
  std::string text;
  for (const Ball& ball : balls) {
    if (!text.empty()) text += ' ';
    text += ball.foul ? std::string(kFoulText) : std::to_string(ball.pins);
  }
  return text;
}

std::string sheetRows(const FinishedGame& game, const SheetForm& form) {
  const std::string started = localTimeText(game.started);
  std::string rows;
  for (const GameBowler& bowler : game.bowlers) rows += bowlerRow(started, game, bowler, form);
  return rows;
}
