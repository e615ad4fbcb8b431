#include "platform/interrupted_exit.h"

#include <string>
#include <utility>

#include "platform/windows/console_interrupts.h"

namespace {

// Under ConsoleOutputLock: the interrupt handler runs on a thread of its own.
std::function<void()> owedWork;
std::function<std::string()> lastWords;

}  // namespace

void setWorkBeforeInterruptedExit(std::function<void()> work) {
  const ConsoleOutputLock lock;
  owedWork = std::move(work);
}

// The lock is held while the work is done, so that a handler that comes
// meanwhile waits for it and finds nothing owed.
void doWorkBeforeInterruptedExit() {
  const ConsoleOutputLock lock;
  std::function<void()> work = std::move(owedWork);
  owedWork = nullptr;
  if (work) work();
}

void dropWorkBeforeInterruptedExit() {
  const ConsoleOutputLock lock;
  owedWork = nullptr;
}

void setWordsBeforeInterruptedExit(std::function<std::string()> words) {
  const ConsoleOutputLock lock;
  lastWords = std::move(words);
}

void doWorkAndSayBeforeInterruptedExit() {
  const ConsoleOutputLock lock;
  doWorkBeforeInterruptedExit();
  const std::string words = lastWords ? lastWords() : std::string();
  if (words.empty()) return;
  DWORD written = 0;
  WriteFile(GetStdHandle(STD_ERROR_HANDLE), words.data(), static_cast<DWORD>(words.size()),
            &written, nullptr);
}
