#include "platform/interrupted_exit.h"

#include <utility>

#include "platform/posix/terminal_signals.h"

namespace {

// Touched by the program's flow alone: the handlers only defer the signal.
std::function<void()> owedWork;

void doOwedWork() {
  std::function<void()> work = std::move(owedWork);
  owedWork = nullptr;
  if (work) work();
}

}  // namespace

void setWorkBeforeInterruptedExit(std::function<void()> work) {
  owedWork = std::move(work);
  deferEndingSignals(doOwedWork);
}

void doWorkBeforeInterruptedExit() {
  doOwedWork();
  deferEndingSignals(nullptr);
}

void dropWorkBeforeInterruptedExit() {
  owedWork = nullptr;
  deferEndingSignals(nullptr);
}
