#include "platform/windows/windows_console_device.h"

#include <algorithm>

#include "platform/text/character_width.h"
#include "platform/windows/console_interrupts.h"

namespace {

// Older consoles refuse a single write of 64 KiB or more.
constexpr std::size_t kLargestWrite = 8192;
constexpr wchar_t kReplacement = L'\uFFFD';
constexpr char32_t kLastBmp = 0xFFFF;
// As many as the console layer gives a title, and its end.
constexpr std::size_t kTitleCapacity = 1024;
constexpr char32_t kFirstSupplementary = 0x10000;
constexpr wchar_t kFirstHighSurrogate = 0xD800;
constexpr wchar_t kFirstLowSurrogate = 0xDC00;

COORD toCoord(Coord position) {
  return {position.column, position.row};
}

Coord fromCoord(COORD position) {
  return {position.X, position.Y};
}

// A fill puts one character in each cell: one of one UTF-16 unit and one
// column, as the console model takes it.
wchar_t fillCharacterOf(char32_t character) {
  const bool fits = character <= kLastBmp && characterWidth(character) == CharacterWidth::Narrow;
  return fits ? static_cast<wchar_t>(character) : kReplacement;
}

}  // namespace

WindowsConsoleDevice::WindowsConsoleDevice(HANDLE output) : output_(output) {
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (GetConsoleScreenBufferInfo(output_, &info)) initialAttributes_ = info.wAttributes;
  std::wstring title(kTitleCapacity, L'\0');
  title.resize(GetConsoleTitleW(title.data(), static_cast<DWORD>(title.size())));
  initialTitle_ = std::move(title);
}

WindowsConsoleDevice::~WindowsConsoleDevice() {
  const ConsoleOutputLock lock;
  writePending();
  SetConsoleTextAttribute(output_, initialAttributes_);
  SetConsoleTitleW(initialTitle_.c_str());
}

bool WindowsConsoleDevice::readScreenBufferInfo(ScreenBufferInfo& info) {
  const ConsoleOutputLock lock;
  writePending();
  CONSOLE_SCREEN_BUFFER_INFO console;
  if (!GetConsoleScreenBufferInfo(output_, &console)) return false;
  info.size = fromCoord(console.dwSize);
  info.cursor = fromCoord(console.dwCursorPosition);
  info.attributes = console.wAttributes;
  info.window = {console.srWindow.Left, console.srWindow.Top, console.srWindow.Right,
                 console.srWindow.Bottom};
  info.maximumWindowSize = fromCoord(console.dwMaximumWindowSize);
  return true;
}

Coord WindowsConsoleDevice::largestWindowSize() {
  const ConsoleOutputLock lock;
  writePending();
  // 0 x 0 when the console cannot tell.
  return fromCoord(GetLargestConsoleWindowSize(output_));
}

bool WindowsConsoleDevice::setScreenBufferSize(Coord size) {
  const ConsoleOutputLock lock;
  writePending();
  return SetConsoleScreenBufferSize(output_, toCoord(size)) != 0;
}

bool WindowsConsoleDevice::setWindowRect(WindowRect window) {
  const ConsoleOutputLock lock;
  writePending();
  const SMALL_RECT rect{window.left, window.top, window.right, window.bottom};
  return SetConsoleWindowInfo(output_, TRUE, &rect) != 0;
}

bool WindowsConsoleDevice::setTitle(std::u32string_view title) {
  std::wstring wide;
  for (const char32_t character : title) {
    if (character > kLastBmp) {
      const char32_t offset = character - kFirstSupplementary;
      wide += static_cast<wchar_t>(kFirstHighSurrogate + (offset >> 10));
      wide += static_cast<wchar_t>(kFirstLowSurrogate + (offset & 0x3FF));
    } else {
      wide += static_cast<wchar_t>(character);
    }
  }
  const ConsoleOutputLock lock;
  writePending();
  return SetConsoleTitleW(wide.c_str()) != 0;
}

bool WindowsConsoleDevice::fillCharacter(char32_t character, std::uint32_t count, Coord first) {
  const ConsoleOutputLock lock;
  writePending();
  DWORD written = 0;
  return FillConsoleOutputCharacterW(output_, fillCharacterOf(character), count, toCoord(first),
                                     &written) != 0;
}

bool WindowsConsoleDevice::fillAttribute(std::uint16_t attributes, std::uint32_t count,
                                         Coord first) {
  const ConsoleOutputLock lock;
  writePending();
  DWORD written = 0;
  return FillConsoleOutputAttribute(output_, attributes, count, toCoord(first), &written) != 0;
}

bool WindowsConsoleDevice::setCursorPosition(Coord position) {
  const ConsoleOutputLock lock;
  writePending();
  return SetConsoleCursorPosition(output_, toCoord(position)) != 0;
}

bool WindowsConsoleDevice::setTextAttribute(std::uint16_t attributes) {
  const ConsoleOutputLock lock;
  writePending();
  return SetConsoleTextAttribute(output_, attributes) != 0;
}

void WindowsConsoleDevice::writeText(std::string_view text) {
  encoder_.append(text, pending_);
}

void WindowsConsoleDevice::flush() {
  const ConsoleOutputLock lock;
  writePending();
}

void WindowsConsoleDevice::writePending() {
  // A sequence cut between two writes is carried over, but not past a console
  // call: its bytes belong where the cursor was.
  encoder_.finish(pending_);
  if (pending_.empty()) return;
  const std::wstring wide(pending_.begin(), pending_.end());
  pending_.clear();
  std::size_t done = 0;
  while (done < wide.size()) {
    const auto count = static_cast<DWORD>(std::min(kLargestWrite, wide.size() - done));
    DWORD written = 0;
    if (!WriteConsoleW(output_, wide.data() + done, count, &written, nullptr) || written == 0) {
      break;  // a console that takes no text drops it, as it would
    }
    done += written;
  }
}
