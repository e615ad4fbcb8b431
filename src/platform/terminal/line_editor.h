#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/model/screen_buffer.h"
#include "platform/terminal/key_decoder.h"

// The answer being typed at a question, drawn into the console as the
// console's own echo would draw it: at the cursor where the question left it,
// in the current attributes. An answer longer than the room left on its row
// scrolls sideways within the row; it never wraps, and never reaches past the
// columns that clearing a row blanks.
class LineEditor {
 public:
  enum class Outcome {
    Editing,
    LineEnded,   // Enter: the line, its '\n' included, is ready
    InputEnded,  // Ctrl-D: the line so far, if any, is the last input
  };

  // Starts an empty answer at the model's cursor.
  void begin(const ScreenBuffer& model);
  bool active() const { return active_; }

  // Applies one key and draws the answer as it now stands.
  Outcome apply(const Key& key, ScreenBuffer& model);
  // The ended line, and the editor back to inactive.
  std::string takeLine();

  // The answer as typed so far.
  std::string text() const;

  // The most bytes a line holds; keys beyond it are dropped. Far more than a
  // word the prompts take whole.
  static constexpr std::size_t kLongestLine = 1 << 16;
  // Clearing rows blanks these first columns of a row: an answer stays within them.
  static constexpr int kAnswerColumns = kClearedColumnCount;

 private:
  struct Typed {
    std::string bytes;
    int width = 1;  // columns, as the console places the character
  };

  void insert(std::string bytes);
  void eraseBefore(std::size_t from);
  void eraseWord();
  Outcome endLine(ScreenBuffer& model, bool withLineEnd);
  void draw(ScreenBuffer& model);
  int roomOnRow(const ScreenBuffer& model) const;
  int widthOf(std::size_t from, std::size_t to) const;

  bool active_ = false;
  // Where the answer starts.
  Coord origin_;
  std::vector<Typed> typed_;
  std::size_t bytes_ = 0;
  // The edit position, in characters.
  std::size_t cursor_ = 0;
  // The first character shown, when the answer scrolls sideways.
  std::size_t firstShown_ = 0;
  // Columns from the origin that the last drawing covered.
  int drawnWidth_ = 0;
  std::string line_;
};
