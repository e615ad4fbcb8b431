// console_probe [--shown TEXT FILE] REPORT PROGRAM [ARGUMENT...]: readies a
// user's console as a shell might leave it (a title, code pages, colours, a
// buffer taller than its window, a line of text), runs PROGRAM on it, and
// writes to REPORT the console's state before and after: one line a property
// (buffer, window, colours, modes, cursor, title, code pages, text), "same" or
// "CHANGED", then what the program left below the user's text and its exit
// status. Ctrl-C reaches the program; the probe waits it out. With --shown,
// the first time the buffer the console shows holds TEXT, its size, window
// and rows go to FILE. Built only for the tests.

#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr UINT kUserCodePage = 850;
constexpr WORD kUserColours = 0x1F;
constexpr SHORT kUserRows = 300;
const wchar_t* const kUserTitle = L"the user's console";
// The closing newline leaves the cursor at the start of the row below, so its row number counts
// the rows from the top through this text.
const wchar_t* const kUserText = L"C:\\> the user's own line\n";

// One line of the report. States taken before and after are paired by index, so consoleState must
// list its properties in a fixed order.
struct Property {
  const char* name;
  std::string value;
};

// Opens the console by name, so it works even when the standard handles are redirected. CONOUT$
// means the screen buffer active at the time of the call, hence a fresh handle for each look; the
// caller closes it.
HANDLE openConsole(const wchar_t* name) {
  return CreateFileW(name, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                     nullptr, OPEN_EXISTING, 0, nullptr);
}

// Keeps the report ASCII: each UTF-16 unit from 0x80 up becomes one '?', so a surrogate pair gives
// two.
std::string narrow(const std::wstring& wide) {
  std::string text;
  for (const wchar_t c : wide) text += c < 0x80 ? static_cast<char>(c) : '?';
  return text;
}

// Trailing blanks are cut. On a blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so
// the whole string is erased.
std::string rowText(HANDLE output, SHORT columns, SHORT row) {
  std::wstring text(static_cast<std::size_t>(columns), L' ');
  DWORD read = 0;
  ReadConsoleOutputCharacterW(output, text.data(), static_cast<DWORD>(columns), {0, row}, &read);
  text.resize(read);
  text.erase(text.find_last_not_of(L' ') + 1);
  return narrow(text);
}

// The state of the console shown now, and of its input.
std::vector<Property> consoleState(SHORT textRows) {
  const HANDLE output = openConsole(L"CONOUT$");
  const HANDLE input = openConsole(L"CONIN$");
  CONSOLE_SCREEN_BUFFER_INFOEX info{};
  // The call needs the structure's size filled in beforehand, or it fails.
  info.cbSize = sizeof info;
  GetConsoleScreenBufferInfoEx(output, &info);
  DWORD outputMode = 0;
  DWORD inputMode = 0;
  GetConsoleMode(output, &outputMode);
  GetConsoleMode(input, &inputMode);
  CONSOLE_CURSOR_INFO cursor{};
  GetConsoleCursorInfo(output, &cursor);
  wchar_t title[256] = {};
  GetConsoleTitleW(title, 256);
  std::string colourTable;
  for (const COLORREF colour : info.ColorTable) colourTable += std::to_string(colour) + ",";
  std::string text;
  // The bar closes each row, so text that moved to another row compares as changed.
  for (SHORT row = 0; row < textRows; ++row) text += rowText(output, info.dwSize.X, row) + "|";
  std::vector<Property> state = {
      {"buffer size", std::to_string(info.dwSize.X) + "x" + std::to_string(info.dwSize.Y)},
      {"window", std::to_string(info.srWindow.Left) + "," + std::to_string(info.srWindow.Top) +
                     "-" + std::to_string(info.srWindow.Right) + "," +
                     std::to_string(info.srWindow.Bottom)},
      {"attributes", std::to_string(info.wAttributes)},
      {"colour table", colourTable},
      {"output mode", std::to_string(outputMode)},
      {"input mode", std::to_string(inputMode)},
      {"cursor", std::to_string(cursor.dwSize) + "%, " + (cursor.bVisible ? "shown" : "hidden")},
      {"title", narrow(title)},
      {"input code page", std::to_string(GetConsoleCP())},
      {"output code page", std::to_string(GetConsoleOutputCP())},
      {"user's text", text},
  };
  CloseHandle(output);
  CloseHandle(input);
  return state;
}

COORD cursorNow() {
  const HANDLE output = openConsole(L"CONOUT$");
  CONSOLE_SCREEN_BUFFER_INFO info{};
  GetConsoleScreenBufferInfo(output, &info);
  CloseHandle(output);
  return info.dwCursorPosition;
}

// The width stays and only the height grows. Colours are set before the text is written because
// they apply only to later output.
void readyTheUsersConsole() {
  const HANDLE output = openConsole(L"CONOUT$");
  CONSOLE_SCREEN_BUFFER_INFO info{};
  GetConsoleScreenBufferInfo(output, &info);
  SetConsoleScreenBufferSize(output, {info.dwSize.X, kUserRows});
  SetConsoleTitleW(kUserTitle);
  SetConsoleCP(kUserCodePage);
  SetConsoleOutputCP(kUserCodePage);
  SetConsoleTextAttribute(output, kUserColours);
  DWORD written = 0;
  WriteConsoleW(output, kUserText, static_cast<DWORD>(wcslen(kUserText)), &written, nullptr);
  CloseHandle(output);
}

// TRUE marks the event as handled, which keeps the default handler from ending the probe before it
// can report.
BOOL WINAPI waitItOut(DWORD) {
  return TRUE;
}

struct ShownWatch {
  std::wstring text;  // none: nothing is watched
  const wchar_t* file = nullptr;
};

// Writes the buffer shown now to the watch's file if it holds the text.
bool writeShownIfItHolds(const ShownWatch& watch) {
  const HANDLE output = openConsole(L"CONOUT$");
  CONSOLE_SCREEN_BUFFER_INFO info{};
  GetConsoleScreenBufferInfo(output, &info);
  std::vector<std::string> rows;
  bool holds = false;
  for (SHORT row = 0; row < info.dwSize.Y; ++row) {
    rows.push_back(rowText(output, info.dwSize.X, row));
    holds = holds || rows.back().find(narrow(watch.text)) != std::string::npos;
  }
  CloseHandle(output);
  if (!holds) return false;
  FILE* file = _wfopen(watch.file, L"wb");
  if (file == nullptr) return false;
  std::fprintf(file, "size: %dx%d\nwindow: %d,%d-%d,%d\n", info.dwSize.X, info.dwSize.Y,
               info.srWindow.Left, info.srWindow.Top, info.srWindow.Right, info.srWindow.Bottom);
  for (std::size_t row = 0; row < rows.size(); ++row) {
    std::fprintf(file, "row %zu: %s\n", row, rows[row].c_str());
  }
  std::fclose(file);
  return true;
}

DWORD runProgram(int first, int argc, wchar_t** argv, const ShownWatch& watch) {
  std::wstring command;
  for (int i = first; i < argc; ++i) {
    command += std::wstring(i > first ? L" \"" : L"\"") + argv[i] + L"\"";
  }
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                      &startup, &process)) {
    return 255;
  }
  bool watching = !watch.text.empty();
  while (watching && WaitForSingleObject(process.hProcess, 50) == WAIT_TIMEOUT) {
    watching = !writeShownIfItHolds(watch);
  }
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD status = 0;
  GetExitCodeProcess(process.hProcess, &status);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return status;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  ShownWatch watch;
  int first = 1;
  if (argc > 3 && std::wstring(argv[1]) == L"--shown") {
    watch = {argv[2], argv[3]};
    first = 4;
  }
  if (argc < first + 2) return 2;
  const wchar_t* reportFile = argv[first];
  SetConsoleCtrlHandler(waitItOut, TRUE);
  readyTheUsersConsole();
  const SHORT textRows = cursorNow().Y;
  const std::vector<Property> before = consoleState(textRows);
  const DWORD status = runProgram(first + 1, argc, argv, watch);
  const std::vector<Property> after = consoleState(textRows);
  FILE* report = _wfopen(reportFile, L"wb");
  if (report == nullptr) return 2;
  for (std::size_t i = 0; i < before.size(); ++i) {
    const bool same = before[i].value == after[i].value;
    std::fprintf(report, "%s: %s%s%s\n", before[i].name, same ? "same, " : "CHANGED, ",
                 before[i].value.c_str(), same ? "" : (" -> " + after[i].value).c_str());
  }
  const HANDLE output = openConsole(L"CONOUT$");
  CONSOLE_SCREEN_BUFFER_INFO info{};
  GetConsoleScreenBufferInfo(output, &info);
  for (SHORT row = textRows; row < info.dwCursorPosition.Y; ++row) {
    std::fprintf(report, "left: %s\n", rowText(output, info.dwSize.X, row).c_str());
  }
  std::fprintf(report, "cursor column after: %d\n", info.dwCursorPosition.X);
  std::fprintf(report, "exit status: 0x%lX\n", static_cast<unsigned long>(status));
  CloseHandle(output);
  std::fclose(report);
  return 0;
}
