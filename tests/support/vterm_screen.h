#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console_types.h"
#include "platform/model/screen_buffer.h"

struct VTerm;
struct VTermScreen;

// What one cell of the emulator shows.
struct VtermCell {
  char32_t character = U' ';  // U' ' for an empty cell
  std::u32string marks;       // the combining characters on it
  int width = 1;              // 2 for the left half of a wide character, 0 for its right half
  // ANSI colour numbers 0-15, or kVtermDefaultColour for the theme's own.
  int foreground = -1;
  int background = -1;
  bool bold = false;
};

inline constexpr int kVtermDefaultColour = -1;

// A real terminal emulator (libvterm, UTF-8) of a fixed size, fed the bytes a
// program writes, read back cell by cell.
class VtermScreen {
 public:
  explicit VtermScreen(Coord size);
  ~VtermScreen();
  VtermScreen(const VtermScreen&) = delete;
  VtermScreen& operator=(const VtermScreen&) = delete;

  void feed(std::string_view bytes);
  // The emulator's window changes size, as a terminal window does.
  void resize(Coord size);

  Coord size() const { return size_; }
  Coord cursor() const;
  bool cursorVisible() const { return cursorVisible_; }
  // The last title set (UTF-8), and how many times one was set.
  const std::string& title() const { return title_; }
  int titlesSet() const { return titlesSet_; }
  // The colours text written now would get (ANSI numbers or kVtermDefaultColour).
  int penForeground() const;
  int penBackground() const;
  bool penBold() const;
  // How many rows have scrolled off the top.
  int scrolledOff() const { return scrolledOff_; }
  // The text of the rows that scrolled off the top, oldest first, as rowText.
  const std::vector<std::string>& scrollback() const { return scrollback_; }

  VtermCell cell(Coord position) const;
  // One row in UTF-8, right halves of wide characters left out.
  std::string rowText(int row) const;

  // Empty when the emulator shows exactly what a terminal must show for
  // `model` from its row `viewTop` and column `viewLeft` on (see cellsInView;
  // the rest blank): each cell's character, marks and colours, and the cursor
  // where the model has it, visible there when it is in view and hidden
  // when it is not. Otherwise a readable list of the first differences.
  // Blanks are compared on their background only, as they show no foreground.
  std::string differenceFrom(const ScreenBuffer& model, int viewTop = 0, int viewLeft = 0) const;

 private:
  static int onTermProp(int prop, void* value, void* user);
  static int onPushLine(int columns, const void* cells, void* user);

  VTerm* terminal_ = nullptr;
  VTermScreen* screen_ = nullptr;
  Coord size_;
  bool cursorVisible_ = true;
  std::string title_;
  int titlesSet_ = 0;
  int scrolledOff_ = 0;
  std::vector<std::string> scrollback_;
};
