// Reports what a program may change of the console it runs on: its buffer's
// size, its window, its modes, its code pages, its colours, its cursor and
// its title, one per line. `console_probe REPORT [PROGRAM]`: with a program,
// the state before it and after it, the program run on the same console (Ctrl-C
// reaches the program alone), and its exit status. Built only for the tests.
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

std::string utf8Of(const std::wstring& text) {
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                       nullptr, 0, nullptr, nullptr);
  std::string bytes(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(), size,
                      nullptr, nullptr);
  return bytes;
}

void report(FILE* file, const char* when, HANDLE output, HANDLE input) {
  CONSOLE_SCREEN_BUFFER_INFO info = {};
  GetConsoleScreenBufferInfo(output, &info);
  DWORD outputMode = 0;
  DWORD inputMode = 0;
  GetConsoleMode(output, &outputMode);
  GetConsoleMode(input, &inputMode);
  CONSOLE_CURSOR_INFO cursor = {};
  GetConsoleCursorInfo(output, &cursor);
  std::wstring title(32768, L'\0');
  title.resize(GetConsoleTitleW(title.data(), static_cast<DWORD>(title.size())));
  std::fprintf(file, "%s:\n", when);
  std::fprintf(file, "  buffer %d x %d\n", info.dwSize.X, info.dwSize.Y);
  std::fprintf(file, "  window %d,%d to %d,%d\n", info.srWindow.Left, info.srWindow.Top,
               info.srWindow.Right, info.srWindow.Bottom);
  std::fprintf(file, "  output mode 0x%lx\n", static_cast<unsigned long>(outputMode));
  std::fprintf(file, "  input mode 0x%lx\n", static_cast<unsigned long>(inputMode));
  std::fprintf(file, "  code pages %u in, %u out\n", GetConsoleCP(), GetConsoleOutputCP());
  std::fprintf(file, "  attributes 0x%02x\n", info.wAttributes);
  std::fprintf(file, "  cursor %lu%%, %s\n", static_cast<unsigned long>(cursor.dwSize),
               cursor.bVisible ? "shown" : "hidden");
  std::fprintf(file, "  title \"%s\"\n", utf8Of(title).c_str());
}

// Ctrl-C is the program's: the probe stays to report after it.
BOOL WINAPI stayOnInterrupt(DWORD) {
  return TRUE;
}

// Runs `command` on this console and gives its exit status.
DWORD run(char* command) {
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process = {};
  if (CreateProcessA(nullptr, command, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                     &process) == 0) {
    return GetLastError();
  }
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD status = 0;
  GetExitCodeProcess(process.hProcess, &status);
  CloseHandle(process.hProcess);
  CloseHandle(process.hThread);
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fputs("usage: console_probe REPORT [PROGRAM]\n", stderr);
    return 2;
  }
  const HANDLE output =
      CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                  nullptr, OPEN_EXISTING, 0, nullptr);
  const HANDLE input =
      CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                  nullptr, OPEN_EXISTING, 0, nullptr);
  // Written to a file, as the console itself is what is looked at.
  FILE* file = std::fopen(argv[1], "w");
  if (file == nullptr) return 1;
  if (argc < 3) {
    report(file, "now", output, input);
  } else {
    report(file, "before", output, input);
    std::fflush(file);
    SetConsoleCtrlHandler(stayOnInterrupt, TRUE);
    const DWORD status = run(argv[2]);
    report(file, "after", output, input);
    std::fprintf(file, "exit status 0x%lx\n", static_cast<unsigned long>(status));
  }
  std::fclose(file);
  return 0;
}
