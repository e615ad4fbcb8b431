/*
 * Takes a snapshot of the console's state and puts it back later, with the two handles as marks of
 * what was found: each is set only once its console has answered, and restore leaves alone what
 * has no handle.
 */
#include "platform/windows/console_settings.h"

namespace {

// The longest title the console functions take.
constexpr DWORD kLongestTitle = 32768;

}  // namespace

bool ConsoleSettings::read(HANDLE output, HANDLE input, ConsoleSettings& settings) {
  settings = ConsoleSettings{};
  CONSOLE_SCREEN_BUFFER_INFO info = {};
  if (GetConsoleMode(output, &settings.outputMode) == 0 ||
      GetConsoleScreenBufferInfo(output, &info) == 0) {
    return false;
  }
  settings.output = output;
  settings.attributes = info.wAttributes;
  GetConsoleCursorInfo(output, &settings.cursor);
  settings.outputCodePage = GetConsoleOutputCP();
  settings.inputCodePage = GetConsoleCP();
  if (GetConsoleMode(input, &settings.inputMode) != 0) settings.input = input;
  settings.title.resize(kLongestTitle);
  const DWORD length = GetConsoleTitleW(settings.title.data(), kLongestTitle);
  // The length returned leaves out the ending null; 0, for a title that is empty or cannot be
  // read, leaves an empty string.
  settings.title.resize(length);
  return true;
}

void ConsoleSettings::restore() const {
  if (output == INVALID_HANDLE_VALUE) return;
  SetConsoleMode(output, outputMode);
  SetConsoleTextAttribute(output, attributes);
  // A cursor that was read has a size from 1 to 100, so 0 means there is none to put back.
  if (cursor.dwSize != 0) SetConsoleCursorInfo(output, &cursor);
  SetConsoleTitleW(title.c_str());
  if (outputCodePage != 0 && GetConsoleOutputCP() != outputCodePage) {
    SetConsoleOutputCP(outputCodePage);
  }
  if (inputCodePage != 0 && GetConsoleCP() != inputCodePage) SetConsoleCP(inputCodePage);
  if (input != INVALID_HANDLE_VALUE) SetConsoleMode(input, inputMode);
}
