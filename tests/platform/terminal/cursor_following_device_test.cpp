/*
 * Exercises the view that decides which part of a console a smaller terminal window shows. Two
 * tables run one case at a time: a new view gets a starting corner, then a single follow or move,
 * and its left and top are compared with the expected corner. The later tests keep one view
 * through a run of calls, because a move changes how the following calls to follow behave until
 * bringBack.
 */
#include <gtest/gtest.h>

#include "platform/terminal/cursor_following_device.h"

namespace {

using Move = TerminalView::Move;

// Coord lists the column first and the row second, for positions and for sizes alike.
struct FollowCase {
  const char* name;
  Coord view;  // left, top before
  Coord cursor;
  Coord model;
  Coord window;
  // Rows move as little as possible: cursor row 30 in a 24-row window gives top 30 - 24 + 1 = 7.
  // Columns jump instead: cursor column 45 in a 40-column window gives left 45 - 20 = 25. The
  // console's edge caps both, so column 83 in a 71-column window gives 84 - 71 = 13, not 83 - 35 =
  // 48.
  Coord expected;  // left, top after
};

TEST(TerminalView, MovesOnlyWhenTheCursorWouldLeaveIt) {
  const FollowCase cases[] = {
      {"a terminal as large as the console shows it from its first row",
       {0, 0},
       {0, 45},
       {84, 46},
       {84, 46},
       {0, 0}},
      {"the cursor in view: it stays", {0, 5}, {0, 20}, {84, 46}, {84, 24}, {0, 5}},
      {"the cursor below: the cursor's row becomes the last",
       {0, 0},
       {0, 30},
       {84, 46},
       {84, 24},
       {0, 7}},
      {"the cursor above: the cursor's row becomes the first",
       {0, 10},
       {0, 3},
       {84, 46},
       {84, 24},
       {0, 3}},
      {"a console grown shorter pulls the view back inside it",
       {0, 20},
       {0, 25},
       {84, 30},
       {84, 24},
       {0, 6}},
      {"a taller terminal shows more from the top", {0, 15}, {0, 20}, {84, 46}, {84, 40}, {0, 6}},
      {"the cursor past the right edge: it lands mid-window",
       {0, 0},
       {45, 3},
       {84, 30},
       {40, 15},
       {25, 0}},
      {"the cursor in view sideways: the columns stay",
       {20, 0},
       {45, 3},
       {84, 30},
       {40, 15},
       {20, 0}},
      {"the cursor within a window's width of column 0: its row shows from there",
       {3, 20},
       {31, 43},
       {84, 46},
       {80, 24},
       {0, 20}},
      {"so in a narrow window too", {2, 0}, {38, 11}, {84, 30}, {40, 15}, {0, 0}},
      {"the cursor back at column 0: the view goes back to it",
       {25, 0},
       {0, 3},
       {84, 30},
       {40, 15},
       {0, 0}},
      {"mid-window is no further than the console's last column",
       {0, 0},
       {83, 3},
       {84, 30},
       {71, 22},
       {13, 0}},
      {"a terminal wider than the console shows it from column 0",
       {5, 0},
       {83, 3},
       {84, 30},
       {100, 40},
       {0, 0}},
  };
  for (const FollowCase& test : cases) {
    SCOPED_TRACE(test.name);
    ScreenBuffer model(test.model, {200, 100});
    model.setCursor(test.cursor);
    // The constructor takes the top before the left, the reverse of Coord's order; swapped
    // arguments would still compile.
    TerminalView view(test.view.row, test.view.column);
    view.follow(model, test.window);
    EXPECT_EQ(view.left(), test.expected.column);
    EXPECT_EQ(view.top(), test.expected.row);
  }
}

struct MoveCase {
  const char* name;
  Move move;
  Coord view;      // left, top before
  Coord expected;  // left, top after
};

TEST(TerminalView, KeysMoveItAsFarAsTheConsoleGoes) {
  // An 84 x 46 console in a 40 x 15 window: rows 0 to 31, columns 0 to 44 at the top left.
  const MoveCase cases[] = {
      {"page up by a window's height", Move::PageUp, {0, 31}, {0, 16}},
      {"page up stops at the first row", Move::PageUp, {0, 10}, {0, 0}},
      {"page down by a window's height", Move::PageDown, {0, 0}, {0, 15}},
      {"page down stops where the last row is the window's last", Move::PageDown, {0, 20}, {0, 31}},
      {"a row up", Move::RowUp, {0, 5}, {0, 4}},
      {"a row down", Move::RowDown, {0, 5}, {0, 6}},
      {"a column left", Move::ColumnLeft, {3, 5}, {2, 5}},
      {"a column right", Move::ColumnRight, {3, 5}, {4, 5}},
      {"no column right past the console's last", Move::ColumnRight, {44, 5}, {44, 5}},
      {"no column left before the first", Move::ColumnLeft, {0, 5}, {0, 5}},
      {"no row up above the first", Move::RowUp, {0, 0}, {0, 0}},
  };
  for (const MoveCase& test : cases) {
    SCOPED_TRACE(test.name);
    const ScreenBuffer model({84, 46}, {200, 100});
    TerminalView view(test.view.row, test.view.column);
    const bool moved = view.move(test.move, model, {40, 15});
    EXPECT_EQ(view.left(), test.expected.column);
    EXPECT_EQ(view.top(), test.expected.row);
    // The return value tells whether the corner changed, so a move stopped at an edge, such as
    // ColumnRight from left 44 (84 - 40), must give false.
    EXPECT_EQ(moved, test.view != test.expected);
  }
}

TEST(TerminalView, MovedAwayItStaysUntilBroughtBack) {
  ScreenBuffer model({84, 46}, {200, 100});
  model.setCursor({38, 43});
  TerminalView view;
  // Cursor row 43 in 24 rows needs top 43 - 24 + 1 = 20; column 38 fits within 80, so left stays
  // 0.
  view.follow(model, {80, 24});
  ASSERT_EQ(view.top(), 20);
  ASSERT_TRUE(view.move(Move::PageUp, model, {80, 24}));
  view.follow(model, {80, 24});
  // Row 43 is now outside rows 0 to 23, yet follow must not chase it after a move.
  EXPECT_EQ(view.top(), 0) << "the final board above the question stays in view";
  // A window grown taller keeps the view within the console all the same.
  view.follow(model, {80, 40});
  // A view still following would have gone to 43 - 40 + 1 = 4 here.
  EXPECT_EQ(view.top(), 0);
  // The next follow is what puts the view back on the cursor's row.
  view.bringBack();
  view.follow(model, {80, 24});
  EXPECT_EQ(view.top(), 20);
}

TEST(TerminalView, NoMoveWhereTheWindowShowsTheWholeConsole) {
  const ScreenBuffer model({84, 31}, {200, 100});
  TerminalView view;
  // One view serves all six moves, so a move that wrongly succeeded would also shift the start of
  // those after it.
  for (const Move move : {Move::PageUp, Move::PageDown, Move::RowUp, Move::RowDown,
                          Move::ColumnLeft, Move::ColumnRight}) {
    EXPECT_FALSE(view.move(move, model, {84, 31}));
    EXPECT_EQ(view.top(), 0);
    EXPECT_EQ(view.left(), 0);
  }
}

}  // namespace
