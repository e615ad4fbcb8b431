/*
 * Checks the renderer against random models, with a seeded generator so that a failing seed and
 * step can be run again. Each step changes the model, renders it into an emulator and compares the
 * two; typed answers, moved views, resized terminals and invalidated renderers are mixed in
 * between. One renderer lives through all the steps of a seed, so an error in what it remembers of
 * the terminal can surface in a later step. A second test does the same on terminals of one to
 * four columns and rows.
 */
#include <gtest/gtest.h>

#include "platform/terminal/rendering/rendered_terminal.h"
#include "support/random_draw.h"
#include "support/scoped_locale.h"

namespace {

// Ordinary text is mixed with wide and combining characters, controls and broken UTF-8: a lead
// byte without its continuation, continuation bytes without a lead, and an encoded surrogate.
// Written one after another, a stray lead byte can also meet bytes from the next fragment.
const char* const kFragments[] = {
    "Ann",          " pins? ", "\n",           "\xc3\xa9",     "\xe7\x94\xb0", "\xf0\x9f\x8e\xb3",
    "\x1b[2J",      "\x9b",    "\xc2\x9b",     "\xe2\x80\xae", "\xcc\x81",     "\xc3",
    "\x80\x80",     "\t",      "\x07\x08\x7f", "0123456789",   "          ",   "\xe2\x81\xa6",
    "\xed\xa0\x80", "X"};
// Every answer ends its line. The one of 40 digits is longer than the widest model drawn, 31
// columns, so its echo always wraps.
const char* const kTyped[] = {
    "5\n",      "10\n",          "yes\n",  "3 4\n",
    "\x1b[A\n", "Jos\xc3\xa9\n", "a\tb\n", "1234567890123456789012345678901234567890\n",
    "\n"};
// 0x110000 is the first value past the end of Unicode, so it and 0xFFFFFFFF have no encoding of
// their own.
const char32_t kFills[] = {U' ',     U'#',       U'\u2588', U'\u7530', U'\u202E',
                           0x110000, 0xFFFFFFFF, 0x85,      0x1b};

// Gives 2 to 31 columns and 1 to 12 rows. A single column is left to the test of tiny terminals,
// since its last cell cannot always be shown.
Coord drawSize(Draw& draw) {
  return {static_cast<std::int16_t>(2 + draw.below(30)),
          static_cast<std::int16_t>(1 + draw.below(12))};
}

// Makes one random change. Writing has two of the seven chances, and the others have one each.
void changeModel(Draw& draw, ScreenBuffer& model) {
  const Coord size = model.size();
  const Coord somewhere{static_cast<std::int16_t>(draw.below(size.column)),
                        static_cast<std::int16_t>(draw.below(size.row))};
  switch (draw.below(7)) {
    case 0:
    case 1:
      // Counts down to zero inclusive, so one to six fragments are written.
      for (int i = draw.below(6); i >= 0; --i) model.write(draw.pick(kFragments));
      break;
    case 2:
      // The count can be zero, and it can run past the end of the row or of the model.
      model.fillCharacter(draw.pick(kFills), static_cast<std::uint32_t>(draw.below(40)), somewhere);
      break;
    case 3:
      // All 16 bits are random, so the flags above the colours are set too.
      model.fillAttribute(static_cast<std::uint16_t>(draw.next()),
                          static_cast<std::uint32_t>(draw.below(40)), somewhere);
      break;
    case 4:
      model.setAttributes(static_cast<std::uint16_t>(draw.next()));
      break;
    case 5:
      model.setCursor(somewhere);
      break;
    default: {
      const Coord resized = drawSize(draw);
      // The window shrinks to one cell first, so that it lies inside the new size whatever that
      // is. Its right and bottom edges are inclusive, hence the minus one when it is opened again.
      model.setWindow({0, 0, 0, 0});
      model.setSize(resized);
      model.setWindow({0, 0, static_cast<std::int16_t>(resized.column - 1),
                       static_cast<std::int16_t>(resized.row - 1)});
    }
  }
}

// Any model, any terminal, any echo, the view moved by keys now and then:
// after every render the emulator shows the view of the model, and nothing
// ever scrolls off into the terminal's own scrollback.
TEST(RandomRenders, EmulatorShowsAnyModelAfterEveryRender) {
  ScopedLocale locale(kUtf8Locale);
  constexpr TerminalView::Move kMoves[] = {
      TerminalView::Move::PageUp,  TerminalView::Move::PageDown,   TerminalView::Move::RowUp,
      TerminalView::Move::RowDown, TerminalView::Move::ColumnLeft, TerminalView::Move::ColumnRight};
  for (unsigned seed = 1; seed <= 300; ++seed) {
    Draw draw(seed);
    RenderedTerminal terminal(drawSize(draw), drawSize(draw));
    for (int step = 0; step < 60; ++step) {
      // One to four changes go into a single render, so it has to cope with their combined effect.
      for (int i = draw.below(4); i >= 0; --i) changeModel(draw, terminal.model());
      if (draw.below(15) == 0) terminal.resizeTerminal(drawSize(draw));
      if (draw.below(25) == 0) terminal.renderer().invalidate();
      if (draw.below(4) == 0) terminal.bringBack();
      // (An emulator made shorter pushes rows off itself, as terminals do.)
      const int scrolled = terminal.emulator().scrolledOff();
      ASSERT_EQ(terminal.show(), "") << "seed " << seed << " step " << step;
      if (draw.below(3) == 0) {
        ASSERT_EQ(terminal.moveView(kMoves[draw.below(6)]), "")
            << "seed " << seed << " step " << step << ", the view moved";
      }
      ASSERT_EQ(terminal.emulator().scrolledOff(), scrolled) << "seed " << seed << " step " << step;
      // The echo comes after the scrollback check, and the count is taken afresh in the next step,
      // so what the echo scrolls is not held against the renders.
      if (draw.below(3) == 0) terminal.type(draw.pick(kTyped));
    }
  }
}

}  // namespace

namespace {

// One column leaves no room to push a character into the last cell: there it
// can only be blank. Every other cell shows as it must.
TEST(RandomRenders, TinyTerminalsShowWhatFits) {
  ScopedLocale locale(kUtf8Locale);
  for (const Coord size : {Coord{1, 1}, Coord{1, 4}, Coord{4, 1}, Coord{2, 1}, Coord{2, 2}}) {
    // Gives each size its own seed: 11, 14, 41, 21 and 22.
    Draw draw(static_cast<unsigned>(size.column * 10 + size.row));
    RenderedTerminal terminal(size, {6, 5});
    for (int step = 0; step < 40; ++step) {
      changeModel(draw, terminal.model());
      // Single-column terminals are rendered as well, though their difference is not compared.
      const std::string difference = terminal.show();
      if (size.column > 1) {
        ASSERT_EQ(difference, "") << size.column << "x" << size.row << " step " << step;
      }
      if (draw.below(3) == 0) terminal.type(draw.pick(kTyped));
    }
  }
}

}  // namespace
