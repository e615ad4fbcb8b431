/*
 * Carries drawing calls to the Windows console, keeping text and calls in the order they were
 * made. Text is converted into pending_, and writePending sends it before a console call that
 * could depend on it. After inputEnded the drawing goes to an in-memory copy instead: text waits
 * in copyText_, copy() replays it before the next operation, and writeBackCopy puts a changed copy
 * on the console. Public methods that reach the console hold ConsoleOutputLock; the private
 * helpers take no lock and rely on their caller's.
 */
#include "platform/windows/windows_console_device.h"

#include <algorithm>

#include "platform/text/character_width.h"
#include "platform/text/text_encoding.h"
#include "platform/windows/console_buffer_copy.h"
#include "platform/windows/console_colour_table.h"
#include "platform/windows/console_interrupts.h"

namespace {

// Older consoles refuse a single write of 64 KiB or more.
constexpr std::size_t kLargestWrite = 8192;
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
  return static_cast<wchar_t>(fits ? character : kReplacementCharacter);
}

// Characters past U+FFFF become a surrogate pair. For U+1F600 the offset is 0xF600: its upper
// bits, 0x3D, give 0xD83D and its low ten, 0x200, give 0xDE00.
std::wstring wideTitleOf(std::u32string_view title) {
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
  return wide;
}

}  // namespace

WindowsConsoleDevice::WindowsConsoleDevice(HANDLE output, Screen screen, bool noColour)
    : output_(output) {
  CONSOLE_SCREEN_BUFFER_INFO info;
  // When the query fails, the default attributes from the class stay in place.
  if (GetConsoleScreenBufferInfo(output_, &info)) initialAttributes_ = info.wAttributes;
  highlight_ = ConsoleHighlight(initialAttributes_, consoleColourTable(output_), noColour);
  std::wstring title(kTitleCapacity, L'\0');
  // The call returns the title's length, so this drops the unused rest of the buffer.
  title.resize(GetConsoleTitleW(title.data(), static_cast<DWORD>(title.size())));
  initialTitle_ = std::move(title);
  // Comes last: the attributes, colour table and title above must be read from the user's buffer,
  // before output_ turns to the new one.
  if (screen == Screen::OfItsOwn) {
    screen_.emplace(output);
    output_ = screen_->handle();
  }
}

WindowsConsoleDevice::~WindowsConsoleDevice() {
  const ConsoleOutputLock lock;
  // The copy goes first, because a failed copy() moves its text into pending_, which the next line
  // then writes.
  if (inputEnded_) writeBackCopy();
  writePending();
  if (screen_ && screen_->ofItsOwn()) {
    screen_->giveBack(screen_->linesLeft());
  } else {
    // The colours go back before the line break, so that a row it scrolls in does not take the
    // game's.
    SetConsoleTextAttribute(output_, initialAttributes_);
    endLineForTheShell();
  }
  // The title belongs to the console and not to a buffer, so it is put back in both cases.
  SetConsoleTitleW(initialTitle_.c_str());
}

// The shell's prompt starts on a line of its own, as after any program.
void WindowsConsoleDevice::endLineForTheShell() {
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (!GetConsoleScreenBufferInfo(output_, &info) || info.dwCursorPosition.X == 0) return;
  DWORD written = 0;
  WriteConsoleW(output_, L"\n", 1, &written, nullptr);
}

void WindowsConsoleDevice::inputEnded() {
  const ConsoleOutputLock lock;
  inputEnded_ = true;
}

ScreenBuffer* WindowsConsoleDevice::copy() {
  if (!inputEnded_) return nullptr;
  if (!copy_) {
    // What is pending must be on the console before the copy is taken, or the copy would lack it.
    writePending();
    copy_ = copyConsoleBuffer(output_, calls_);
    if (!copy_) {
      // A buffer that cannot be copied is drawn in as before.
      inputEnded_ = false;
      // Turns the held text into ordinary pending text. The caller, given null, goes on to
      // writePending, so nothing is lost and the order holds.
      encoder_.append(copyText_, pending_);
      copyText_.clear();
      return nullptr;
    }
  }
  // Held text is older than the operation the caller is about to make, and it must move the copy's
  // cursor first.
  if (!copyText_.empty()) {
    copy_->write(copyText_);
    copyText_.clear();
  }
  return &*copy_;
}

void WindowsConsoleDevice::writeBackCopy() {
  // copy() runs first for its side effect: it replays held text even when no other call follows.
  // The copy is kept afterwards for further drawing.
  if (copy() != nullptr && copyChanged_) writeBackConsoleBuffer(output_, *copy_, calls_);
  copyChanged_ = false;
}

bool WindowsConsoleDevice::readScreenBufferInfo(ScreenBufferInfo& info) {
  const ConsoleOutputLock lock;
  // Answered from the copy, so the cursor and attributes include drawing the console has not yet
  // received.
  if (const ScreenBuffer* copied = copy()) {
    info = copied->info();
    return true;
  }
  writePending();
  CONSOLE_SCREEN_BUFFER_INFO console;
  ++calls_;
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
  ++calls_;
  // 0 x 0 when the console cannot tell.
  return fromCoord(GetLargestConsoleWindowSize(output_));
}

// Sizes are the console's to refuse: the copy goes back first, and is taken
// afresh after.
bool WindowsConsoleDevice::setScreenBufferSize(Coord size) {
  const ConsoleOutputLock lock;
  // With the copy dropped, the next drawing call takes a new one at whatever size the console then
  // has.
  if (inputEnded_) writeBackCopy();
  copy_.reset();
  writePending();
  ++calls_;
  return SetConsoleScreenBufferSize(output_, toCoord(size)) != 0;
}

bool WindowsConsoleDevice::setWindowRect(WindowRect window) {
  const ConsoleOutputLock lock;
  if (inputEnded_) writeBackCopy();
  copy_.reset();
  writePending();
  // The rectangle's edges are inclusive, and TRUE below makes them buffer coordinates and not
  // offsets from the present window.
  const SMALL_RECT rect{window.left, window.top, window.right, window.bottom};
  ++calls_;
  return SetConsoleWindowInfo(output_, TRUE, &rect) != 0;
}

bool WindowsConsoleDevice::setTitle(std::u32string_view title) {
  const std::wstring wide = wideTitleOf(title);
  const ConsoleOutputLock lock;
  // There is no copy branch here: a title is not part of the buffer, so it goes straight to the
  // console.
  writePending();
  ++calls_;
  return SetConsoleTitleW(wide.c_str()) != 0;
}

bool WindowsConsoleDevice::fillCharacter(char32_t character, std::uint32_t count, Coord first) {
  const ConsoleOutputLock lock;
  if (ScreenBuffer* copied = copy()) {
    // Set before the copy answers, so even a refused fill leads to a write-back at the next flush.
    copyChanged_ = true;
    return copied->fillCharacter(character, count, first);
  }
  writePending();
  DWORD written = 0;
  ++calls_;
  return FillConsoleOutputCharacterW(output_, fillCharacterOf(character), count, toCoord(first),
                                     &written) != 0;
}

bool WindowsConsoleDevice::fillAttribute(std::uint16_t attributes, std::uint32_t count,
                                         Coord first) {
  const ConsoleOutputLock lock;
  if (ScreenBuffer* copied = copy()) {
    copyChanged_ = true;
    return copied->fillAttribute(attributes, count, first);
  }
  writePending();
  DWORD written = 0;
  ++calls_;
  return FillConsoleOutputAttribute(output_, attributes, count, toCoord(first), &written) != 0;
}

bool WindowsConsoleDevice::setCursorPosition(Coord position) {
  const ConsoleOutputLock lock;
  if (ScreenBuffer* copied = copy()) {
    copyChanged_ = true;
    return copied->setCursor(position);
  }
  writePending();
  ++calls_;
  return SetConsoleCursorPosition(output_, toCoord(position)) != 0;
}

bool WindowsConsoleDevice::setTextAttribute(std::uint16_t asked) {
  // Mapped ahead of the branch, so the copy and the console get the same attributes.
  const std::uint16_t attributes = highlight_.shown(asked);
  const ConsoleOutputLock lock;
  if (ScreenBuffer* copied = copy()) {
    copyChanged_ = true;
    copied->setAttributes(attributes);
    return true;
  }
  writePending();
  ++calls_;
  return SetConsoleTextAttribute(output_, attributes) != 0;
}

// Touches no console function and so takes no lock; the text only waits here for a later call or
// flush.
void WindowsConsoleDevice::writeText(std::string_view text) {
  if (inputEnded_) {
    copyText_.append(text);
    copyChanged_ = true;
    return;
  }
  encoder_.append(text, pending_);
}

void WindowsConsoleDevice::flush() {
  const ConsoleOutputLock lock;
  writeBackCopy();
  writePending();
}

void WindowsConsoleDevice::writePending() {
  // A sequence cut between two writes is carried over, but not past a console
  // call: its bytes belong where the cursor was.
  encoder_.finish(pending_);
  if (pending_.empty()) return;
  const std::wstring wide(pending_.begin(), pending_.end());
  // Emptied before the writing, so text the console refuses is not tried again at the next call.
  pending_.clear();
  std::size_t done = 0;
  while (done < wide.size()) {
    // 20000 units go out as 8192, 8192 and 3616. When the console takes fewer than asked, the next
    // round starts after those it took.
    const auto count = static_cast<DWORD>(std::min(kLargestWrite, wide.size() - done));
    DWORD written = 0;
    ++calls_;
    if (!WriteConsoleW(output_, wide.data() + done, count, &written, nullptr) || written == 0) {
      break;  // a console that takes no text drops it, as it would
    }
    done += written;
  }
}
