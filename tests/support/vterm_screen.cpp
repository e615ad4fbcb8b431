/*
 * Runs a program's output through libvterm and reads back what a terminal would show, down to a
 * comparison with a ScreenBuffer. feed and resize drive the emulator, which calls onTermProp and
 * onPushLine on the way; these keep the title, the cursor's visibility and the scrolled-off rows
 * in the object, while cells, pen and cursor position are asked of libvterm when wanted. Colours
 * from both sides are brought to one set of numbers, emulatorColour for the emulator and the
 * expected functions for the model, so that differenceFrom can compare plain integers.
 */
#include "support/vterm_screen.h"

#include <vterm.h>

#include <algorithm>
#include <sstream>

#include "platform/terminal/rendering/terminal_view_cells.h"
#include "platform/text/text_encoding.h"
#include "platform/text/utf8_encoding.h"

namespace {

constexpr int kMostDifferencesShown = 8;
constexpr std::uint32_t kRightHalf = 0xFFFFFFFF;

// The ANSI colour of each console colour, written out to check the mapping
// rather than repeat it.
constexpr int kAnsiOfConsole[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
constexpr int kConsoleLightGrey = 7;
constexpr int kConsoleBlack = 0;
// Direct colours are told apart from the indexed ones by this offset.
constexpr int kDirectColours = 1000;

int emulatorColour(const VTermColor& colour, bool foreground) {
  // The default is a flag beside the colour's kind, so it must be tested first: a default colour
  // also carries an index or a direct value.
  if (foreground ? VTERM_COLOR_IS_DEFAULT_FG(&colour) : VTERM_COLOR_IS_DEFAULT_BG(&colour)) {
    return kVtermDefaultColour;
  }
  if (VTERM_COLOR_IS_INDEXED(&colour)) return colour.indexed.idx;
  // Indexes end at 255, so the offset keeps the two kinds apart: red 255, green 215, blue 0
  // becomes 1000 + 16711680 + 55040 = 16767720.
  return kDirectColours + colour.rgb.red * 65536 + colour.rgb.green * 256 + colour.rgb.blue;
}

// The low four bits hold the foreground: 0x1E gives console 14, which is ANSI 11. Light grey, 7,
// stands for the theme's own foreground.
int expectedForeground(std::uint16_t attributes) {
  const int console = attributes & 0x0F;
  return console == kConsoleLightGrey ? kVtermDefaultColour : kAnsiOfConsole[console];
}

constexpr int kAnsiBrightYellow = 11;

// Bright yellow, the highlight, may be drawn in a yellow of fixed value that
// reads on the terminal's background: one of the 256-colour cube's, or a
// direct colour with no blue, red leading.
bool showsForeground(int got, int want) {
  if (got == want) return true;
  if (want != kAnsiBrightYellow) return false;
  for (const int cubeYellow : {220, 226, 178, 136, 130, 100, 94, 58}) {
    if (got == cubeYellow) return true;
  }
  if (got < kDirectColours) return false;
  // Undoes the packing of emulatorColour. Red 255, green 215, blue 0 passes; pure green fails, as
  // red must be at least green, and black fails on red above zero.
  const int rgb = got - kDirectColours;
  const int red = rgb >> 16;
  const int green = (rgb >> 8) & 0xFF;
  return (rgb & 0xFF) == 0 && red >= green && red > 0;
}

// The next four bits hold the background: 0x1E gives console 1, which is ANSI 4. Here it is black
// that stands for the theme's own, so light grey keeps its number, 7.
int expectedBackground(std::uint16_t attributes) {
  const int console = (attributes >> 4) & 0x0F;
  return console == kConsoleBlack ? kVtermDefaultColour : kAnsiOfConsole[console];
}

std::string describe(char32_t character) {
  std::ostringstream text;
  if (character >= 0x20 && character < 0x7F) {
    text << '\'' << static_cast<char>(character) << '\'';
  } else {
    text << "U+" << std::hex << std::uppercase << static_cast<std::uint32_t>(character);
  }
  return text.str();
}

}  // namespace

VtermScreen::VtermScreen(Coord size) : size_(size) {
  // libvterm takes rows before columns, the reverse of Coord's order.
  terminal_ = vterm_new(size.row, size.column);
  vterm_set_utf8(terminal_, 1);
  screen_ = vterm_obtain_screen(terminal_);
  // libvterm keeps the pointer to this table rather than a copy, so the table must outlive the
  // constructor. All screens share it; `this`, handed over as the user pointer, tells them apart.
  static VTermScreenCallbacks callbacks{};
  callbacks.settermprop = [](VTermProp prop, VTermValue* value, void* user) {
    return onTermProp(prop, value, user);
  };
  callbacks.sb_pushline = [](int columns, const VTermScreenCell* cells, void* user) {
    return onPushLine(columns, cells, user);
  };
  vterm_screen_set_callbacks(screen_, &callbacks, this);
  // The screen must be reset before its first use. The callbacks are set by then, and the members
  // have their initial values, so a call made during the reset finds the object ready.
  vterm_screen_reset(screen_, 1);
}

VtermScreen::~VtermScreen() {
  // This frees `screen_` too, which belongs to the terminal.
  vterm_free(terminal_);
}

// The int and void pointers in the signature let the header do without vterm.h; the lambda in the
// constructor passes libvterm's own types on.
int VtermScreen::onTermProp(int prop, void* value, void* user) {
  auto* self = static_cast<VtermScreen*>(user);
  auto* termValue = static_cast<VTermValue*>(value);
  if (prop == VTERM_PROP_TITLE) {
    self->title_ = termValue->string != nullptr ? termValue->string : "";
    ++self->titlesSet_;
  } else if (prop == VTERM_PROP_CURSORVISIBLE) {
    self->cursorVisible_ = termValue->boolean != 0;
  }
  return 1;
}

int VtermScreen::onPushLine(int columns, const void* cells, void* user) {
  auto* self = static_cast<VtermScreen*>(user);
  ++self->scrolledOff_;
  const auto* line = static_cast<const VTermScreenCell*>(cells);
  std::string text;
  for (int column = 0; column < columns; ++column) {
    const VTermScreenCell& cell = line[column];
    // Tested before the characters are read, or the marker would be appended as if it were one. An
    // empty cell gives a space, so later columns keep their place.
    if (cell.chars[0] == kRightHalf) continue;
    if (cell.chars[0] == 0) {
      text += ' ';
      continue;
    }
    // A cell with every slot in use has no closing zero, hence the bound.
    for (int i = 0; i < VTERM_MAX_CHARS_PER_CELL && cell.chars[i] != 0; ++i) {
      appendUtf8(text, static_cast<char32_t>(cell.chars[i]));
    }
  }
  self->scrollback_.push_back(std::move(text));
  return 1;
}

void VtermScreen::feed(std::string_view bytes) {
  vterm_input_write(terminal_, bytes.data(), bytes.size());
  vterm_screen_flush_damage(screen_);
}

void VtermScreen::resize(Coord size) {
  // rowText and differenceFrom take their bounds from `size_`, so it must change together with the
  // emulator. Fewer rows may push lines off the top, which onPushLine then counts.
  size_ = size;
  vterm_set_size(terminal_, size.row, size.column);
  vterm_screen_flush_damage(screen_);
}

Coord VtermScreen::cursor() const {
  VTermPos position{};
  vterm_state_get_cursorpos(vterm_obtain_state(terminal_), &position);
  return {static_cast<std::int16_t>(position.col), static_cast<std::int16_t>(position.row)};
}

int VtermScreen::penForeground() const {
  VTermValue value{};
  vterm_state_get_penattr(vterm_obtain_state(terminal_), VTERM_ATTR_FOREGROUND, &value);
  // The flag says which of the two default marks to look for; penBackground passes false for the
  // other.
  return emulatorColour(value.color, true);
}

int VtermScreen::penBackground() const {
  VTermValue value{};
  vterm_state_get_penattr(vterm_obtain_state(terminal_), VTERM_ATTR_BACKGROUND, &value);
  return emulatorColour(value.color, false);
}

bool VtermScreen::penBold() const {
  VTermValue value{};
  vterm_state_get_penattr(vterm_obtain_state(terminal_), VTERM_ATTR_BOLD, &value);
  return value.boolean != 0;
}

VtermCell VtermScreen::cell(Coord position) const {
  VTermScreenCell raw{};
  // The position is written row first, as VTermPos has it.
  vterm_screen_get_cell(screen_, {position.row, position.column}, &raw);
  VtermCell shown;
  shown.foreground = emulatorColour(raw.fg, true);
  shown.background = emulatorColour(raw.bg, false);
  shown.bold = raw.attrs.bold != 0;
  if (raw.chars[0] == kRightHalf) {
    shown.width = 0;
    shown.character = U' ';
  } else {
    shown.width = raw.width;
    shown.character = raw.chars[0] == 0 ? U' ' : static_cast<char32_t>(raw.chars[0]);
    // The first slot is the character itself; those after it, up to a zero, are its combining
    // marks.
    for (int i = 1; i < VTERM_MAX_CHARS_PER_CELL && raw.chars[i] != 0; ++i) {
      shown.marks += static_cast<char32_t>(raw.chars[i]);
    }
  }
  return shown;
}

std::string VtermScreen::rowText(int row) const {
  std::string text;
  for (int column = 0; column < size_.column; ++column) {
    const VtermCell shown =
        cell({static_cast<std::int16_t>(column), static_cast<std::int16_t>(row)});
    if (shown.width == 0) continue;
    appendUtf8(text, shown.character);
    for (const char32_t mark : shown.marks) appendUtf8(text, mark);
  }
  return text;
}

std::string VtermScreen::differenceFrom(const ScreenBuffer& model, int viewTop,
                                        int viewLeft) const {
  // The cells lie row after row at the emulator's width: at 80 columns, row 2 column 5 is cell
  // 165.
  const std::vector<Cell> expected = cellsInView(model, viewTop, size_, viewLeft);
  // Decides for both passes below whether a cell matches, and leaves what the emulator shows in
  // `got` for the report.
  const auto shows = [&](int row, int column, VtermCell& got) {
    const Cell& want = expected[static_cast<std::size_t>(row) * size_.column + column];
    got = cell({static_cast<std::int16_t>(column), static_cast<std::int16_t>(row)});
    // Unused mark slots in the model are zero and are dropped, so the rest compares with the
    // emulator's string.
    std::u32string marks;
    for (const char32_t mark : want.marks) {
      if (mark != 0) marks += mark;
    }
    // The right half of a wide character is drawn by its left half.
    return got.width == want.width &&
           (want.width == 0 ||
            (got.character == want.character && got.marks == marks &&
             got.background == expectedBackground(want.attributes) &&
             (isBlank(want) ||
              showsForeground(got.foreground, expectedForeground(want.attributes)))));
  };
  // Moves the model's cursor into the view's own coordinates: model row 30 with `viewTop` 7 is row
  // 23, the last of a 24-row terminal.
  const Coord modelCursor{static_cast<std::int16_t>(model.cursor().column - viewLeft),
                          static_cast<std::int16_t>(model.cursor().row - viewTop)};
  const bool cursorInView = modelCursor.column >= 0 && modelCursor.column < size_.column &&
                            modelCursor.row >= 0 && modelCursor.row < size_.row;
  // Out of view, as a console window shows no cursor outside it, none shows.
  const bool cursorDiffers =
      cursorInView ? cursor() != modelCursor || !cursorVisible_ : cursorVisible_;
  // The first pass only counts, the cursor as one difference, so a matching screen returns before
  // any report is built.
  int differences = cursorDiffers ? 1 : 0;
  VtermCell got;
  for (int row = 0; row < size_.row; ++row) {
    for (int column = 0; column < size_.column; ++column) {
      if (!shows(row, column, got)) ++differences;
    }
  }
  if (differences == 0) return "";

  std::ostringstream report;
  int reported = 0;
  for (int row = 0; row < size_.row; ++row) {
    for (int column = 0; column < size_.column; ++column) {
      // `reported` grows at differing cells alone, since a match ends the test early. From the
      // ninth on they are skipped, and the total is given at the end.
      if (shows(row, column, got) || ++reported > kMostDifferencesShown) continue;
      const Cell& want = expected[static_cast<std::size_t>(row) * size_.column + column];
      report << "row " << row << " column " << column << ": want " << describe(want.character)
             << " width " << int{want.width} << " fg " << expectedForeground(want.attributes)
             << " bg " << expectedBackground(want.attributes) << ", got " << describe(got.character)
             << " width " << got.width << " fg " << got.foreground << " bg " << got.background
             << "\n";
    }
  }
  if (cursorDiffers) {
    report << "cursor: want " << modelCursor.column << "," << modelCursor.row
           << (cursorInView ? " visible" : " out of view, hidden") << ", got " << cursor().column
           << "," << cursor().row << (cursorVisible_ ? "" : " hidden") << "\n";
  }
  if (differences > kMostDifferencesShown) {
    report << differences << " differences in all\n";
  }
  // Rows past the model's end are left out: a 25-row model seen from row 10 prints at most 15.
  for (int row = 0; row < std::min<int>(size_.row, model.size().row - viewTop); ++row) {
    report << "| " << rowText(row) << "\n";
  }
  return report.str();
}
