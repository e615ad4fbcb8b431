#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/model/screen_buffer.h"
#include "platform/terminal/rendering/cursor_moves.h"
#include "platform/terminal/rendering/terminal_colours.h"
#include "platform/terminal/rendering/terminal_pen.h"

// The one part that knows the terminal's escape sequences, with the files it
// draws with (the pen, a row's drawing, the scroll match). It
// remembers what the terminal shows and turns the difference between that and
// the model into bytes: changed cells only, the cheapest cursor moves, SGR only where the
// colours change, and at the end the cursor and colours where the model has
// them. It draws the model's cells as they are (every character a cell holds
// can be shown), in UTF-8, which is ASCII for a model read in any other
// locale; the title in the encoding of the locale (LC_CTYPE) at the render.
//
// Assumes an ANSI terminal with xterm's common behaviour: no scrolling region,
// autowrap with the wrap deferred after the last column, CSI @ to insert a
// cell, and character widths as characterWidth gives them. It erases
// only in the theme's background and never writes the terminal's last cell
// directly, so nothing depends on how a terminal erases or whether it scrolls
// there; line feeds count on the terminal's newline translation only where
// told it is on (setLineFeedReturns).
class TerminalRenderer {
 public:
  // What a terminal that cannot tell its size is taken to be.
  static constexpr Coord kAssumedTerminalSize{80, 24};

  TerminalRenderer();

  // The terminal's own size (kAssumedTerminalSize until set); a model smaller than it is
  // drawn at the top left with the rest blank, and of a larger one only the
  // view (see render) is drawn. A change of size acts as invalidate().
  // Clamped to at least 1 x 1, and to as many rows as a screen buffer can
  // hold cells. On a terminal one column wide the last cell can only be blank.
  void setTerminalSize(Coord size);
  Coord terminalSize() const { return terminalSize_; }

  // Appends to `out` what makes the terminal show `model` from its row
  // `viewTop` and column `viewLeft` on (see cellsInView), title included, and
  // from then on takes that as what the terminal shows. The first render, and
  // the first after invalidate() or a change of size, resets the colours,
  // clears the screen and draws it whole; every other render sends only what
  // changed, never a clear, and nothing at all when nothing changed. When the
  // model has scrolled or the view moved up or down since the last render,
  // the terminal may be scrolled down alike first (reverse index on its first
  // row) if that sends less; it is never scrolled up, which would push rows
  // into its own scrollback. A repaint, and any update too long to arrive in
  // one piece, hides the cursor while it draws; the cursor shows at the end
  // where the model has it in view, and stays hidden where it is out of view.
  // Total on any model.
  void render(const ScreenBuffer& model, std::string& out, int viewTop = 0, int viewLeft = 0);

  // The output's line-end translation (OPOST and ONLCR) is on: a line feed
  // alone starts the next row. Unknown, line feeds go after a carriage return.
  void setLineFeedReturns(bool returns);

  // How the colours are spelled (see Palette). A change redraws every cell,
  // in place.
  void setPalette(const Palette& palette);

  // Forget everything the terminal shows, title included: the next render
  // clears the screen and repaints it whole.
  void invalidate();

  // The terminal keeps a stack of titles: its own title is saved before the
  // first title is sent, and the restore gives it back.
  void setTitleStack(bool keeps) { titleStack_ = keeps; }
  // A restore was written and the program goes on (continued after a stop):
  // the terminal shows its own title again, to be saved anew.
  void titleGivenBack();

  // Appends the console written as lines of text over what the terminal
  // shows, scrolling what does not fit into the terminal's own scrollback
  // (see appendConsoleLines), so it stays readable after the program. Once, at
  // the end: the next render repaints whole.
  void leaveAsLines(const ScreenBuffer& model, std::string& out);

  // Bytes that leave the terminal sane for the shell: default colours (SGR 0),
  // cursor visible, CR LF unless the cursor is known to be at column 0, and
  // the title saved before the game.
  // Changes nothing the renderer knows. It allocates: a signal handler should
  // write a copy taken after the last render.
  std::string restoreSequence() const;

 private:
  // Where the cursor is and which colours are set are no longer known.
  void forgetPen();
  void sendTitle(const ScreenBuffer& model, std::string& out);
  void drawScrolled(Pen& pen, std::string& body, const std::vector<Cell>& target);

  Coord terminalSize_ = kAssumedTerminalSize;
  // Row by row, what the terminal shows; unknown cells match nothing.
  std::vector<Cell> shown_;
  // False until a render has cleared the screen: then the next one repaints whole.
  bool cleared_ = false;
  // The terminal's cursor and colours as the last update left them, and how
  // it is asked for colours.
  Pen pen_;
  std::u32string title_;
  bool titleKnown_ = false;
  bool titleStack_ = false;
  // The terminal's own title is on its stack, waiting for the restore.
  bool titlePushed_ = false;
  // How often the model last rendered had scrolled, and the row of it the
  // terminal's first row showed.
  std::uint64_t scrollCount_ = 0;
  int viewTop_ = 0;
  int viewLeft_ = 0;
  // Whether the terminal shows its cursor; unknown after a repaint begins.
  std::optional<bool> cursorShown_;
};
