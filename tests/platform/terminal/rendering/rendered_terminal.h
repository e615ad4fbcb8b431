#pragma once

#include <string>
#include <string_view>

#include "platform/terminal/cursor_following_device.h"
#include "platform/terminal/rendering/terminal_renderer.h"
#include "support/vterm_screen.h"

// A model, the renderer and an emulator wired together as the terminal device
// wires them: each render goes into the emulator; typed lines go into the
// model as the console echoes them, which the keyboard's line editor does
// there, and the next render shows them.
class RenderedTerminal {
 public:
  // The model's display allows it any size, as on the terminal device.
  RenderedTerminal(Coord terminal, Coord model) : model_(model, kAnyWindow), emulator_(terminal) {
    renderer_.setTerminalSize(terminal);
  }

  ScreenBuffer& model() { return model_; }
  TerminalRenderer& renderer() { return renderer_; }
  VtermScreen& emulator() { return emulator_; }
  // The bytes of the last render.
  const std::string& bytes() const { return bytes_; }
  // Whether the model had scrolled or the view moved since the render before
  // the last one: only then may the renderer scroll the terminal.
  bool modelScrolled() const { return modelScrolled_; }

  // Renders and returns how the emulator differs from the model ("" if not).
  std::string show() {
    view_.follow(model_, emulator_.size());
    modelScrolled_ = model_.scrollCount() != scrollCountAtShow_ || view_.top() != viewTopAtShow_;
    scrollCountAtShow_ = model_.scrollCount();
    viewTopAtShow_ = view_.top();
    bytes_.clear();
    renderer_.render(model_, bytes_, view_.top(), view_.left());
    feedAsTheKernelWould(bytes_);
    return emulator_.differenceFrom(model_, view_.top(), view_.left());
  }

  // A key that moves the view, then rendered; returns how the emulator then
  // differs from the model.
  std::string moveView(TerminalView::Move move) {
    view_.move(move, model_, emulator_.size());
    return show();
  }
  // A key typed, or a question asked: the cursor comes back into view.
  void bringBack() { view_.bringBack(); }

  // The output's line-end translation (OPOST and ONLCR) on, as the renderer is told.
  void translateLineFeeds() {
    translates_ = true;
    renderer_.setLineFeedReturns(true);
  }
  // Bytes the program writes, as the emulator gets them.
  void feedAsTheKernelWould(std::string_view bytes) {
    if (!translates_) return emulator_.feed(bytes);
    std::string translated;
    for (const char byte : bytes) {
      if (byte == '\n') translated += '\r';
      translated += byte;
    }
    emulator_.feed(translated);
  }

  // A typed line drawn as the console echoes it, then rendered; returns how
  // the emulator then differs from the model.
  std::string type(std::string_view line) {
    model_.write(line);
    return show();
  }

  void resizeTerminal(Coord size) {
    emulator_.resize(size);
    renderer_.setTerminalSize(size);
  }
  int viewTop() const { return view_.top(); }
  int viewLeft() const { return view_.left(); }

 private:
  static constexpr Coord kAnyWindow{32767, 32767};
  ScreenBuffer model_;
  TerminalView view_;
  TerminalRenderer renderer_;
  VtermScreen emulator_;
  std::string bytes_;
  std::uint64_t scrollCountAtShow_ = 0;
  int viewTopAtShow_ = 0;
  bool modelScrolled_ = false;
  bool translates_ = false;
};

// Escape sequences made readable for exact comparisons: ESC as \e, and the
// other controls we send by their C names.
inline std::string readable(std::string_view bytes) {
  std::string text;
  for (const char byte : bytes) {
    switch (byte) {
      case '\x1b':
        text += "\\e";
        break;
      case '\a':
        text += "\\a";
        break;
      case '\b':
        text += "\\b";
        break;
      case '\r':
        text += "\\r";
        break;
      case '\n':
        text += "\\n";
        break;
      default:
        text += byte;
    }
  }
  return text;
}
