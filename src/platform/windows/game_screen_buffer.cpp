#include "platform/windows/game_screen_buffer.h"

namespace {

// Longer than any closing message wrapped in a narrow buffer, shorter than a
// drawing.
constexpr int kMostClosingRows = 6;

struct RowText {
  std::wstring text;  // without the blanks at its end
  bool full = false;  // to the last column: the text went on on the next row
};

RowText rowText(HANDLE buffer, SHORT columns, SHORT row) {
  std::vector<CHAR_INFO> cells(static_cast<std::size_t>(columns));
  SMALL_RECT region{0, row, static_cast<SHORT>(columns - 1), row};
  if (!ReadConsoleOutputW(buffer, cells.data(), {columns, 1}, {0, 0}, &region)) return {};
  RowText shown;
  for (const CHAR_INFO& cell : cells) {
    // The right half of a wide character repeats it.
    if ((cell.Attributes & COMMON_LVB_TRAILING_BYTE) != 0) continue;
    // Written back with WriteConsoleW, a control would act: a cell shows text.
    const wchar_t character = cell.Char.UnicodeChar;
    shown.text += character < L' ' || character == 0x7F ? L' ' : character;
  }
  shown.full = !cells.empty() && cells.back().Char.UnicodeChar != L' ';
  shown.text.erase(shown.text.find_last_not_of(L' ') + 1);
  return shown;
}

// A line the buffer wrapped is one line again: the user's buffer wraps it as
// its own width says.
std::vector<std::wstring> joinedLines(const std::vector<RowText>& rows) {
  std::vector<std::wstring> lines;
  bool goesOn = false;
  for (const RowText& row : rows) {
    if (goesOn) {
      lines.back() += row.text;
    } else {
      lines.push_back(row.text);
    }
    goesOn = row.full;
  }
  return lines;
}

}  // namespace

// The buffer shown now, by a handle of its own: Wine's standard output
// follows whichever buffer is shown, so its handle cannot show the user's again.
GameScreenBuffer::GameScreenBuffer(HANDLE user) : user_(user) {
  const HANDLE shown =
      CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                  nullptr, OPEN_EXISTING, 0, nullptr);
  if (shown == INVALID_HANDLE_VALUE) return;
  const HANDLE game =
      CreateConsoleScreenBuffer(GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                nullptr, CONSOLE_TEXTMODE_BUFFER, nullptr);
  if (game == INVALID_HANDLE_VALUE || !SetConsoleActiveScreenBuffer(game)) {
    if (game != INVALID_HANDLE_VALUE) CloseHandle(game);
    CloseHandle(shown);
    return;
  }
  user_ = shown;
  game_ = game;
}

std::vector<std::wstring> GameScreenBuffer::closingLines() const {
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (!ofItsOwn() || !GetConsoleScreenBufferInfo(game_, &info)) return {};
  const SHORT columns = info.dwSize.X;
  // The question's row; an answer's line end has left it.
  int row = info.dwCursorPosition.Y - (info.dwCursorPosition.X == 0 ? 1 : 0);
  std::vector<RowText> rows;
  for (--row; row >= 0; --row) {
    RowText text = rowText(game_, columns, static_cast<SHORT>(row));
    if (text.text.empty() && !rows.empty()) break;
    if (!text.text.empty()) rows.push_back(std::move(text));
    if (static_cast<int>(rows.size()) > kMostClosingRows) return {};
  }
  return joinedLines({rows.rbegin(), rows.rend()});
}

std::vector<std::wstring> GameScreenBuffer::linesLeft() const {
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (!ofItsOwn() || !GetConsoleScreenBufferInfo(game_, &info)) return {};
  const bool allShown = info.srWindow.Right - info.srWindow.Left + 1 >= info.dwSize.X &&
                        info.srWindow.Bottom - info.srWindow.Top + 1 >= info.dwSize.Y;
  if (allShown) return closingLines();
  std::vector<RowText> rows;
  std::size_t lastWithText = 0;
  for (SHORT row = 0; row < info.dwSize.Y; ++row) {
    rows.push_back(rowText(game_, info.dwSize.X, row));
    if (!rows.back().text.empty()) lastWithText = rows.size();
  }
  rows.resize(lastWithText);
  return joinedLines(rows);
}

void GameScreenBuffer::giveBack(const std::vector<std::wstring>& lines) {
  if (!ofItsOwn()) return;
  SetConsoleActiveScreenBuffer(user_);
  CloseHandle(game_);
  game_ = INVALID_HANDLE_VALUE;
  for (const std::wstring& line : lines) {
    const std::wstring text = line + L"\n";
    DWORD written = 0;
    WriteConsoleW(user_, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
  }
  // The handle stays open: an interrupt until the program ends shows the
  // user's buffer through it again, which does no harm.
}
