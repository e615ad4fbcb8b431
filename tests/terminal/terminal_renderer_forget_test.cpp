#include <gtest/gtest.h>

#include "platform/posix/terminal_renderer.h"
#include "rendered_terminal.h"
#include "support/scoped_locale.h"

namespace {

constexpr Coord kTerminal{84, 46};
constexpr std::string_view kClearScreen = "\x1b[2J";

// Text the terminal shows that the model does not: lines echoed while an
// update was drawn, one of them at the bottom, where it scrolls the screen.
TEST(TerminalRendererForgetCells, RedrawsEveryCellInPlaceWithoutAClear) {
  ScopedLocale locale(kUtf8Locale);
  RenderedTerminal terminal(kTerminal, {84, 37});
  ScreenBuffer& model = terminal.model();
  model.setCursor({0, 3});
  model.setAttributes(0x0E);
  model.write("|              Ann | 9   | 18  |");
  model.setAttributes(0x07);
  model.setCursor({0, 14});
  model.write(" How many pins were hit on this bowl? ");
  ASSERT_EQ(terminal.show(), "");

  terminal.emulator().feed("\x1b[20;5Hstray\r\n7\r\n\x1b[46;1H3\r\n");
  terminal.renderer().forgetCells();
  EXPECT_EQ(terminal.show(), "");
  EXPECT_EQ(terminal.bytes().find(kClearScreen), std::string::npos);
}

}  // namespace
