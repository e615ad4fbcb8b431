/*
 * Gives a test a console screen buffer apart from the active one and reads back what the console
 * holds in it. The constructor sizes and blanks the buffer, the code under test draws through
 * handle(), and the readers then ask the console itself, so nothing is cached here. cells() joins
 * a read of the characters with a read of the colours, so that a whole screen compares with one
 * ==. A failed set-up step is at most a gtest expectation, so the test body still runs after it.
 */
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "platform/console_types.h"

// A console screen buffer of a test's own, never shown unless the test shows
// it, read back as the console holds it.

inline constexpr Coord kSize{84, 30};

struct ConsoleCell {
  wchar_t character = L' ';
  WORD attributes = 0;
  friend bool operator==(const ConsoleCell&, const ConsoleCell&) = default;
};

// A fresh screen buffer of `size`, its window as large as the buffer.
class PrivateScreenBuffer {
 public:
  explicit PrivateScreenBuffer(Coord size = kSize)
      : handle_(CreateConsoleScreenBuffer(GENERIC_READ | GENERIC_WRITE,
                                          FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                          CONSOLE_TEXTMODE_BUFFER, nullptr)) {
    EXPECT_NE(handle_, INVALID_HANDLE_VALUE) << "no console: run under on_console.sh";
    // Edges are inclusive, so this is a window of one cell. A buffer may not be made smaller than
    // its window, hence the window shrinks first and grows last.
    const SMALL_RECT smallest{0, 0, 0, 0};
    SetConsoleWindowInfo(handle_, TRUE, &smallest);
    EXPECT_TRUE(SetConsoleScreenBufferSize(handle_, {size.column, size.row}));
    // For 84 by 30 the inclusive edges are 83 and 29.
    const SMALL_RECT whole{0, 0, static_cast<SHORT>(size.column - 1),
                           static_cast<SHORT>(size.row - 1)};
    EXPECT_TRUE(SetConsoleWindowInfo(handle_, TRUE, &whole));
    SetConsoleTextAttribute(handle_, kDefaultAttributes);
    DWORD done = 0;
    // 84 * 30 gives 2520 cells; a fill runs on from row to row, so one call from {0, 0} covers
    // them.
    const DWORD cells = static_cast<DWORD>(size.column) * size.row;
    FillConsoleOutputCharacterW(handle_, L' ', cells, {0, 0}, &done);
    FillConsoleOutputAttribute(handle_, kDefaultAttributes, cells, {0, 0}, &done);
    SetConsoleCursorPosition(handle_, {0, 0});
  }
  ~PrivateScreenBuffer() { CloseHandle(handle_); }
  PrivateScreenBuffer(const PrivateScreenBuffer&) = delete;
  PrivateScreenBuffer& operator=(const PrivateScreenBuffer&) = delete;

  HANDLE handle() const { return handle_; }

  CONSOLE_SCREEN_BUFFER_INFO info() const {
    CONSOLE_SCREEN_BUFFER_INFO info{};
    EXPECT_TRUE(GetConsoleScreenBufferInfo(handle_, &info));
    return info;
  }
  // Reads on across row ends from `first`. A run that meets the end of the buffer comes back
  // shorter than `count`.
  std::wstring text(Coord first, int count) const {
    std::wstring text(static_cast<std::size_t>(count), L'\0');
    DWORD read = 0;
    ReadConsoleOutputCharacterW(handle_, text.data(), static_cast<DWORD>(count),
                                {first.column, first.row}, &read);
    text.resize(read);
    return text;
  }
  std::vector<WORD> attributes(Coord first, int count) const {
    std::vector<WORD> attributes(static_cast<std::size_t>(count));
    DWORD read = 0;
    ReadConsoleOutputAttribute(handle_, attributes.data(), static_cast<DWORD>(count),
                               {first.column, first.row}, &read);
    attributes.resize(read);
    return attributes;
  }
  std::vector<ConsoleCell> cells() const {
    const COORD size = info().dwSize;
    const int count = size.X * size.Y;
    const std::wstring characters = text({0, 0}, count);
    const std::vector<WORD> colours = attributes({0, 0}, count);
    std::vector<ConsoleCell> cells;
    // Stops at the shorter read, so a short read shows as a missing cell in a comparison.
    for (std::size_t i = 0; i < characters.size() && i < colours.size(); ++i) {
      cells.push_back({characters[i], colours[i]});
    }
    return cells;
  }

 private:
  HANDLE handle_;
};
