#pragma once

#include <windows.h>

#include <string>

#include "platform/console_device.h"
#include "platform/text/utf16_conversion.h"

// The Windows console itself: each operation is the console function of the
// same name, with the console's own successes and refusals. Text goes out as
// UTF-16, held until the next console call or flush so that it lands in order
// with them and in few writes. The console echoes what is typed itself.
class WindowsConsoleDevice : public ConsoleDevice {
 public:
  // `output` must be a console screen buffer.
  explicit WindowsConsoleDevice(HANDLE output);
  // Shows what is pending and gives the console back its colours and title.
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

  // The attributes and the title the console had when the device took it.
  std::uint16_t initialAttributes() const { return initialAttributes_; }
  const std::wstring& initialTitle() const { return initialTitle_; }

 private:
  void writePending();

  HANDLE output_;
  std::uint16_t initialAttributes_ = kDefaultAttributes;
  std::wstring initialTitle_;
  Utf8ToConsoleUnits encoder_;
  std::u16string pending_;  // converted text not yet written
};
