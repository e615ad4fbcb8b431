#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>

#include "platform/console_device.h"
#include "platform/model/screen_buffer.h"
#include "platform/text/utf16_conversion.h"
#include "platform/windows/console_highlight.h"
#include "platform/windows/game_screen_buffer.h"

// The Windows console itself: each operation is the console function of the
// same name, with the console's own successes and refusals. Text goes out as
// UTF-16, held until the next console call or flush so that it lands in order
// with them and in few writes. The keyboard draws the answers.
//
// Once the input has ended nobody waits to see the screens drawn before the
// program ends: the calls then act on a copy of the buffer, which reaches the
// console at the next flush in a few calls.
class WindowsConsoleDevice : public ConsoleDevice {
 public:
  enum class Screen {
    Given,     // draws in `output` itself
    OfItsOwn,  // draws in a buffer of its own, shown in place of `output`
  };

  // `output` must be a console screen buffer. `noColour`: the user wants no
  // colours (NO_COLOR); the highlight is chosen for the console's own colours
  // either way (see ConsoleHighlight).
  explicit WindowsConsoleDevice(HANDLE output, Screen screen = Screen::Given,
                                bool noColour = false);
  // Shows what is pending and gives the console back its colours and title;
  // with a buffer of its own, the user's buffer again, with the game's last
  // lines above its last question written into it.
  ~WindowsConsoleDevice() override;
  WindowsConsoleDevice(const WindowsConsoleDevice&) = delete;
  WindowsConsoleDevice& operator=(const WindowsConsoleDevice&) = delete;

  bool readScreenBufferInfo(ScreenBufferInfo& info) override;
  Coord largestWindowSize() override;
  bool setScreenBufferSize(Coord size) override;
  bool setWindowRect(WindowRect window) override;
  bool setTitle(std::u32string_view title) override;
  bool fillCharacter(char32_t character, std::uint32_t count, Coord first) override;
  bool fillAttribute(std::uint16_t attributes, std::uint32_t count, Coord first) override;
  bool setCursorPosition(Coord position) override;
  bool setTextAttribute(std::uint16_t attributes) override;
  void writeText(std::string_view text) override;
  void echoInput(std::string_view) override {}
  void flush() override;

  // Standard input has ended: what is drawn from now on is drawn in a copy.
  void inputEnded();

  // The buffer the game draws in, and the one the user had.
  HANDLE gameScreen() const { return output_; }
  HANDLE userScreen() const { return screen_ ? screen_->user() : output_; }
  // The attributes and the title the console had when the device took it.
  std::uint16_t initialAttributes() const { return initialAttributes_; }
  const std::wstring& initialTitle() const { return initialTitle_; }
  // The console functions called so far, for the figures.
  std::uint64_t consoleCalls() const { return calls_; }

 private:
  void writePending();
  // The copy ready for a call, taken the first time one needs it.
  ScreenBuffer* copy();
  void writeBackCopy();
  void endLineForTheShell();

  HANDLE output_;
  std::optional<GameScreenBuffer> screen_;
  std::uint16_t initialAttributes_ = kDefaultAttributes;
  ConsoleHighlight highlight_;
  std::wstring initialTitle_;
  Utf8ToConsoleUnits encoder_;
  std::u16string pending_;  // converted text not yet written
  bool inputEnded_ = false;
  std::optional<ScreenBuffer> copy_;
  std::string copyText_;  // text for the copy, written at its next call
  bool copyChanged_ = false;
  std::uint64_t calls_ = 0;
};
