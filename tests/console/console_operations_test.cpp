/*
 * Runs the console functions against fixtures that hold a ScreenBuffer, then compares the logged
 * device calls, cells, colours, cursor and title with what is expected. The functions take no
 * console argument, so a test constructs its fixture first and keeps it in scope while it calls
 * them. Tests about the order of steps read the call log; the others look at the resulting screen.
 * The formatting tests also cover formatInto, which writes to a plain array and needs no console.
 */
#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

#include "console/console_operations.h"
#include "console/console_state.h"
#include "support/call_log_device.h"
#include "support/scoped_locale.h"

namespace {

// The low four bits are the text colour and the next four the background. Changing only the text
// colour turns 0x1F into 0x1E for yellow and 0x17 for light grey, the values expected below.
constexpr std::uint16_t kWhiteOnBlue = 0x1F;

// One resize: the state before it, the size asked for, and the calls and final state expected.
// Window edges are inclusive, so 84 columns by 30 rows is {0, 0, 83, 29}.
struct ResizeCase {
  const char* name;
  Coord start;
  Coord startLargest;  // the display when the buffer was made: sets its window
  Coord largest;       // the display when the size is asked for
  int width;
  int height;
  // The whole log in order. An empty list means the request must reach the device with no logged
  // call at all; a refused buffer size is logged as well.
  std::vector<std::string> calls;
  Coord size;
  WindowRect window;
};

// Rows are settled before columns. A step that shrinks moves the window first, because a console
// buffer cannot be smaller than its window; a step that grows enlarges the buffer first, because
// the window must fit inside it. From 160x50 to 84x30 that gives window 160x30, buffer 160x30,
// window 84x30, buffer 84x30.
const std::vector<ResizeCase> kResizeCases = {
    {"below 10 columns", {84, 30}, {200, 100}, {200, 100}, 9, 30, {}, {84, 30}, {0, 0, 83, 29}},
    {"below 10 rows", {84, 30}, {200, 100}, {200, 100}, 84, 9, {}, {84, 30}, {0, 0, 83, 29}},
    {"the buffer as asked, the window cut to the largest window",
     {84, 30},
     {200, 100},
     {160, 50},
     200,
     100,
     {"buffer 84x100", "window 0,0-83,49", "buffer 200x100", "window 0,0-159,49"},
     {200, 100},
     {0, 0, 159, 49}},
    {"the same size changes nothing, even with a smaller window",
     {84, 30},
     {84, 20},
     {200, 100},
     84,
     30,
     {},
     {84, 30},
     {0, 0, 83, 19}},
    {"rows grow first, then columns shrink",
     {100, 30},
     {200, 100},
     {200, 100},
     84,
     40,
     {"buffer 100x40", "window 0,0-99,39", "window 0,0-83,39", "buffer 84x40"},
     {84, 40},
     {0, 0, 83, 39}},
    {"the rows step's window is cut to a display narrower than the buffer",
     {100, 30},
     {90, 50},
     {90, 50},
     84,
     40,
     {"buffer 100x40", "window 0,0-89,39", "window 0,0-83,39", "buffer 84x40"},
     {84, 40},
     {0, 0, 83, 39}},
    // 200 x 30000 cells are more than a console keeps.
    {"a refused rows step leaves the columns alone",
     {200, 30},
     {200, 100},
     {200, 100},
     100,
     30000,
     {"buffer 200x30000 refused"},
     {200, 30},
     {0, 0, 199, 29}},
    {"a largest window of 0 x 0 changes nothing",
     {84, 30},
     {84, 30},
     {0, 0},
     84,
     30,
     {},
     {84, 30},
     {0, 0, 83, 29}},
    {"a largest window of 0 x 0 changes nothing, growing either",
     {84, 30},
     {84, 30},
     {0, 0},
     100,
     46,
     {},
     {84, 30},
     {0, 0, 83, 29}},
    {"both shrink, window first",
     {160, 50},
     {200, 100},
     {200, 100},
     84,
     30,
     {"window 0,0-159,29", "buffer 160x30", "window 0,0-83,29", "buffer 84x30"},
     {84, 30},
     {0, 0, 83, 29}},
    {"columns alone grow, buffer first",
     {84, 30},
     {200, 100},
     {200, 100},
     100,
     30,
     {"buffer 100x30", "window 0,0-99,29"},
     {100, 30},
     {0, 0, 99, 29}},
    {"rows alone shrink",
     {84, 46},
     {200, 100},
     {200, 100},
     84,
     28,
     {"window 0,0-83,27", "buffer 84x28"},
     {84, 28},
     {0, 0, 83, 27}},
    // A display narrower than the board: the board's rows stay whole in the
    // buffer, the window shows their left part.
    {"a buffer wider than the display keeps its columns",
     {84, 30},
     {80, 100},
     {80, 100},
     84,
     46,
     {"buffer 84x46", "window 0,0-79,45"},
     {84, 46},
     {0, 0, 79, 45}},
    {"narrower and shorter than the display, from a buffer of the display's size",
     {70, 40},
     {70, 40},
     {70, 40},
     84,
     46,
     {"buffer 70x46", "window 0,0-69,39", "buffer 84x46", "window 0,0-69,39"},
     {84, 46},
     {0, 0, 69, 39}},
    {"shrinking within a display narrower than the buffer",
     {84, 46},
     {70, 40},
     {70, 40},
     84,
     31,
     {"window 0,0-69,30", "buffer 84x31"},
     {84, 31},
     {0, 0, 69, 30}},
};

TEST(SetConsoleSize, ResizesRowsThenColumnsAndStopsAtTheFirstRefusal) {
  for (const ResizeCase& resize : kResizeCases) {
    SCOPED_TRACE(resize.name);
    CallLogConsole console(ScreenBuffer(resize.start, resize.startLargest));
    CallLogDevice& log = console.device();
    // Changed only after the buffer has its window, so that the two can disagree: 84x30 made on an
    // 84x20 display keeps the window 0,0-83,19 although 200x100 is allowed by now.
    log.screen().setLargestWindow(resize.largest);
    setConsoleSize(resize.width, resize.height);
    EXPECT_EQ(log.calls(), resize.calls);
    EXPECT_EQ(log.screen().size(), resize.size);
    EXPECT_EQ(log.screen().window(), resize.window);
  }
}

TEST(SetTitleAndSize, SetsTheTitleByteForCharacterThenTheSize) {
  CallLogConsole console(ScreenBuffer({100, 40}, {200, 100}));
  CallLogDevice& log = console.device();
  setTitleAndSize(84, 30, "Tenvale Bowling!");
  EXPECT_EQ(log.calls(),
            (std::vector<std::string>{"title Tenvale Bowling!", "window 0,0-99,29", "buffer 100x30",
                                      "window 0,0-83,29", "buffer 84x30"}));
  EXPECT_EQ(log.screen().title(), U"Tenvale Bowling!");

  // Each byte becomes the code point of the same value, with no UTF-8 decoding: 0xE9 gives U+00E9
  // and 0xFF gives U+00FF.
  setTitleAndSize(84, 30, "Caf\xE9 \xFF");
  EXPECT_EQ(log.screen().title(), U"Caf\u00E9 \u00FF");

  // 1026 characters go in and 1023 are kept; the different letters at the end show that it is the
  // tail that is dropped.
  const std::string longTitle = std::string(1023, 'a') + "bcd";
  setTitleAndSize(84, 30, longTitle.c_str());
  EXPECT_EQ(log.screen().title(), std::u32string(1023, U'a'));
}

// A buffer full of 'x' in light grey, so that what a clear touches shows.
void fillWithX(ScreenBuffer& screen) {
  // The fill runs on over row ends, so one count from 0,0 covers the buffer: 84 x 60 makes 5040
  // cells.
  const auto cells = static_cast<std::uint32_t>(screen.size().column * screen.size().row);
  screen.fillCharacter(U'x', cells, {0, 0});
  screen.fillAttribute(kDefaultAttributes, cells, {0, 0});
}

TEST(ClearRows, Blanks80ColumnsOf30RowsInTheCurrentColoursWithoutMovingOrScrolling) {
  struct ClearCase {
    // May lie outside the buffer. The clear spans 30 rows from here and only those that exist are
    // blanked: -5 reaches row 24, and 20 would reach 49 but ends at 29.
    int firstRow;
    int firstBlank;
    // Inclusive. The pair 1, 0 is an empty range, for the clear from row 30 that must blank
    // nothing.
    int lastBlank;
  };
  // Rows outside the buffer are left alone: nothing scrolls.
  for (const ClearCase& clear : {ClearCase{20, 20, 29}, ClearCase{25, 25, 29}, ClearCase{-5, 0, 24},
                                 ClearCase{0, 0, 29}, ClearCase{30, 1, 0}}) {
    SCOPED_TRACE("from row " + std::to_string(clear.firstRow));
    ConsoleFixture console;
    ScreenBuffer& screen = console.device().screen();
    fillWithX(screen);
    // Set after the fill, so a blanked cell differs from an untouched one in colour as well as in
    // character.
    screen.setAttributes(kWhiteOnBlue);
    screen.setCursor({5, 3});
    clearRows(clear.firstRow);
    for (std::int16_t row = 0; row < 30; ++row) {
      const bool blanked = row >= clear.firstBlank && row <= clear.lastBlank;
      for (std::int16_t column = 0; column < 84; ++column) {
        // The clear is 80 columns wide and the buffer 84, so columns 80 to 83 keep their 'x' even
        // in a blanked row.
        const Cell expected =
            blanked && column < 80 ? Cell{U' ', kWhiteOnBlue} : Cell{U'x', kDefaultAttributes};
        ASSERT_EQ(screen.cell({column, row}), expected) << column << "," << row;
      }
    }
    EXPECT_EQ(screen.cursor(), (Coord{5, 3}));
    EXPECT_EQ(screen.scrollCount(), 0u);
  }
}

TEST(ClearScreen, BlanksTheWholeBufferNotOnlyTheWindowAndHomesTheCursor) {
  // The window shows only the first 30 of 60 rows. A clear limited to the window would leave 'x'
  // from row 30 down.
  ConsoleFixture console({84, 60}, {84, 30});
  ScreenBuffer& screen = console.device().screen();
  ASSERT_EQ(screen.window(), (WindowRect{0, 0, 83, 29}));
  fillWithX(screen);
  screen.setAttributes(kWhiteOnBlue);
  screen.setCursor({10, 40});
  clearScreen();
  for (std::int16_t row = 0; row < 60; ++row) {
    for (std::int16_t column = 0; column < 84; ++column) {
      ASSERT_EQ(screen.cell({column, row}), (Cell{U' ', kWhiteOnBlue})) << column << "," << row;
    }
  }
  EXPECT_EQ(screen.cursor(), (Coord{0, 0}));
}

TEST(ClearScreen, ReadsTheSizeFreshEachTime) {
  ConsoleFixture console({84, 30}, {200, 100});
  ScreenBuffer& screen = console.device().screen();
  clearScreen();
  // Resizes the buffer directly, after one clear at 84x30. A remembered size would blank 2520 of
  // the 4000 cells and leave the 'x' at 99,39.
  ASSERT_TRUE(screen.setSize({100, 40}));
  fillWithX(screen);
  clearScreen();
  EXPECT_EQ(screen.cell({99, 39}).character, U' ');
}

TEST(TextColor, ThePushPopStackKeepsTheBackgroundAndRestoresExactly) {
  CallLogConsole console{ScreenBuffer()};
  CallLogDevice& log = console.device();
  log.screen().setAttributes(kWhiteOnBlue);

  pushTextColor(kYellow);
  EXPECT_EQ(log.screen().attributes(), 0x1E);
  // The layer's own copy of the attributes must follow the device on a push and on a pop.
  EXPECT_EQ(consoleState().screenInfo.attributes, 0x1E);
  popTextColor();
  EXPECT_EQ(log.screen().attributes(), kWhiteOnBlue);
  EXPECT_EQ(consoleState().screenInfo.attributes, kWhiteOnBlue);

  // Saves nothing, unlike a push, so the pop below finds an empty stack.
  setTextColor(kLightGrey);
  EXPECT_EQ(log.screen().attributes(), 0x17);

  // Drops the earlier calls, so that the empty log below speaks for the pop alone.
  log.forget();
  popTextColor();  // nothing saved: nothing happens
  EXPECT_EQ(log.screen().attributes(), 0x17);
  EXPECT_TRUE(log.calls().empty());

  // Display flags above bit 7 go with a new colour and come back with a pop.
  log.screen().setAttributes(0x4F1F);
  pushTextColor(kYellow);
  EXPECT_EQ(log.screen().attributes(), 0x1E);
  // A nested push: the pops return in reverse order, first to 0x1E and then to the full 0x4F1F.
  pushTextColor(kLightGrey);
  EXPECT_EQ(log.screen().attributes(), 0x17);
  popTextColor();
  EXPECT_EQ(log.screen().attributes(), 0x1E);
  popTextColor();
  EXPECT_EQ(log.screen().attributes(), 0x4F1F);
  EXPECT_TRUE(consoleState().attributeStack.empty());
}

TEST(TextColor, TextTakesTheColoursInForceWhenItWasWritten) {
  ConsoleFixture console;
  ScreenBuffer& screen = console.device().screen();
  screen.setAttributes(kWhiteOnBlue);
  std::cout << "a";
  // The test never flushes std::cout. The "a" must reach the screen before the colour changes, or
  // it would turn yellow too.
  pushTextColor(kYellow);
  std::cout << "b";
  popTextColor();
  std::cout << "c";
  setTextColor(kLightGrey);
  std::cout << "d";
  EXPECT_EQ(screen.trimmedRowText(0), "abcd");
  EXPECT_EQ(screen.cell({0, 0}).attributes, kWhiteOnBlue);
  EXPECT_EQ(screen.cell({1, 0}).attributes, 0x1E);
  EXPECT_EQ(screen.cell({2, 0}).attributes, kWhiteOnBlue);
  EXPECT_EQ(screen.cell({3, 0}).attributes, 0x17);
}

TEST(Cursor, TextAndCursorMovesLandInProgramOrder) {
  ConsoleFixture console;
  std::cout << "abc";
  // The three characters must count although nothing flushed them here.
  EXPECT_EQ(cursorPosition(), (Coord{3, 0}));
  moveCursor(10, 5);
  std::cout << "d";
  EXPECT_EQ(cursorPosition(), (Coord{11, 5}));
  // Outside the buffer the console refuses and the cursor stays.
  for (const Coord outside : {Coord{84, 0}, Coord{0, 30}, Coord{-1, 0}, Coord{0, -1}}) {
    moveCursor(outside.column, outside.row);
    EXPECT_EQ(cursorPosition(), (Coord{11, 5}));
  }
  // The last cell of the 84x30 buffer is still a valid target.
  moveCursor(83, 29);
  EXPECT_EQ(cursorPosition(), (Coord{83, 29}));
  // Read fresh: a change the layer did not make shows at once.
  console.device().screen().setCursor({7, 7});
  EXPECT_EQ(cursorPosition(), (Coord{7, 7}));
  EXPECT_EQ(console.screen().trimmedRowText(0), "abc");
  EXPECT_EQ(console.screen().trimmedRowText(5), std::string(10, ' ') + "d");
}

TEST(PrintFormatted, WritesAtMost127CharactersACall) {
  struct PrintCase {
    const char* name;
    std::string expected;
    // A plain function pointer, so the lambdas capture nothing. Each builds its long argument
    // inside the call, where the temporary string lives until printFormatted returns.
    void (*print)();
  };
  const std::vector<PrintCase> cases = {
      {"exactly 127 characters", std::string(127, 'a'),
       [] { printFormatted("%s", std::string(127, 'a').c_str()); }},
      {"a longer text is cut", std::string(127, 'a'),
       [] { printFormatted("%s", std::string(300, 'a').c_str()); }},
      {"a longer number is cut", std::string(125, 'b') + "12",
       [] { printFormatted("%s%d", std::string(125, 'b').c_str(), 12345); }},
      {"values", "| Lane: 1, Game: 12 |", [] { printFormatted("| Lane: %d, Game: %d |", 1, 12); }},
      {"user text as a value stays as typed", "50%d%s%n", [] { printFormatted("%s", "50%d%s%n"); }},
  };
  for (const PrintCase& print : cases) {
    SCOPED_TRACE(print.name);
    // Wide enough that 127 characters stay on row 0, while an uncut text of 300 would run on into
    // row 1.
    ConsoleFixture console({200, 5}, {200, 5});
    print.print();
    EXPECT_EQ(console.screen().trimmedRowText(0), print.expected);
    EXPECT_EQ(console.screen().trimmedRowText(1), "");
  }
}

// A field width pads text to that many columns, whatever its script; in the C
// locale every byte is a column, as printf counts.
TEST(PrintFormatted, FieldWidthsPadTextToColumns) {
  struct PadCase {
    FormatString<const char*> format;
    const char* text;
    // Expected where padding counts columns: an accented letter takes one, so "Jos\xc3\xa9" gets
    // two spaces in %6s; a wide character takes two; a combining accent takes none, so "e\xcc\x81"
    // gets three in %4s.
    const char* utf8;
    // Expected where each byte is a column and a byte above 0x7F shows as '?': "Jos\xc3\xa9" is
    // five bytes and gets one space in %6s.
    const char* c;
  };
  const std::vector<PadCase> cases = {
      {"[%6s]", "Ann", "[   Ann]", "[   Ann]"},
      {"[%6s]", "Jos\xc3\xa9", "[  Jos\xc3\xa9]", "[ Jos??]"},
      {"[%-6s]", "\xe7\x94\xb0\xe4\xb8\xad", "[\xe7\x94\xb0\xe4\xb8\xad  ]", "[??????]"},
      {"[%4s]", "e\xcc\x81", "[   e\xcc\x81]", "[ e??]"},
      {"[%2s]", "longer", "[longer]", "[longer]"},
  };
  for (const PadCase& test : cases) {
    SCOPED_TRACE(std::string(test.format.text()) + " " + test.text);
    {
      // The block ends this console and then this locale before the C locale pair is made.
      ScopedLocale locale(kUtf8Locale);
      ConsoleFixture console({40, 2}, {40, 2});
      printFormatted(test.format, test.text);
      EXPECT_EQ(console.screen().trimmedRowText(0), test.utf8);
    }
    ScopedLocale locale("C");
    // The '?' for each byte holds only where text is read bytewise, so elsewhere the C half is
    // skipped.
    if (!textReadByTheByte()) continue;
    ConsoleFixture console({40, 2}, {40, 2});
    printFormatted(test.format, test.text);
    EXPECT_EQ(console.screen().trimmedRowText(0), test.c);
  }
  ScopedLocale locale(kUtf8Locale);
  char field[32];
  // The wide character fills two of five columns, hence three spaces. The "%n" is a value and is
  // printed as it stands.
  formatInto(field, "%5s|%-5d|%s", "\xe7\x94\xb0", 42, "%n");
  EXPECT_STREQ(field, "   \xe7\x94\xb0|42   |%n");
}

TEST(FormatInto, FillsAtMostNMinus1CharactersAndTheTerminatingNul) {
  struct Guarded4 {
    char text[4];
    // Lies directly behind text, so a write past the fourth byte would change the '#' fill checked
    // at the end.
    char guard[4];
  } small{};
  std::fill(std::begin(small.guard), std::end(small.guard), '#');
  formatInto(small.text, "%d", 300);
  EXPECT_STREQ(small.text, "300");
  // Shorter than the text before it: without a new NUL the array would read "700".
  formatInto(small.text, "%d", 7);
  EXPECT_STREQ(small.text, "7");
  formatInto(small.text, "%d", 12345);
  EXPECT_STREQ(small.text, "123");
  // The smallest 32-bit int, written as a difference because 2147483648 does not fit an int. Its
  // sign takes one of the three places, leaving "-21".
  formatInto(small.text, "%d", -2147483647 - 1);
  EXPECT_STREQ(small.text, "-21");
  EXPECT_EQ(std::string(small.guard, 4), "####");

  struct Guarded64 {
    char text[64];
    char guard[4];
  } large{};
  std::fill(std::begin(large.guard), std::end(large.guard), '#');
  formatInto(large.text, " Please enter a name for player %d: ", 6);
  EXPECT_STREQ(large.text, " Please enter a name for player 6: ");
  formatInto(large.text, "%s", std::string(100, 'n').c_str());
  EXPECT_EQ(std::string(large.text), std::string(63, 'n'));
  EXPECT_EQ(std::string(large.guard, 4), "####");
}

}  // namespace
