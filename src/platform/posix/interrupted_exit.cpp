#include "platform/interrupted_exit.h"

#include <unistd.h>

#include <string>
#include <utility>

#include "platform/posix/terminal_signals.h"

namespace {

// Touched by the program's flow alone: the handlers only defer the signal.
std::function<void()> owedWork;
std::function<std::string()> lastWords;

void doOwedWork() {
  std::function<void()> work = std::move(owedWork);
  owedWork = nullptr;
  if (work) work();
}

void doOwedWorkAndSay() {
  doOwedWork();
  const std::string words = lastWords ? lastWords() : std::string();
  std::size_t written = 0;
  while (written < words.size()) {
    const ssize_t count = ::write(2, words.data() + written, words.size() - written);
    if (count <= 0) break;
    written += static_cast<std::size_t>(count);
  }
}

// Words still to say (games the store could not keep) hold an interrupt back
// whenever it comes, not only while work is owed: its end says them first.
void holdWhileWordsWait() {
  const bool wordsWait = lastWords && !lastWords().empty();
  deferEndingSignalsOrEndNow(wordsWait ? doOwedWorkAndSay : nullptr);
}

}  // namespace

void setWorkBeforeInterruptedExit(std::function<void()> work) {
  owedWork = std::move(work);
  deferEndingSignals(doOwedWorkAndSay);
}

void setWordsBeforeInterruptedExit(std::function<std::string()> words) {
  lastWords = std::move(words);
}

void doWorkAndSayBeforeInterruptedExit() {
  doOwedWorkAndSay();
  deferEndingSignals(nullptr);
}

void doWorkBeforeInterruptedExit() {
  doOwedWork();
  holdWhileWordsWait();
}

void dropWorkBeforeInterruptedExit() {
  owedWork = nullptr;
  holdWhileWordsWait();
}
