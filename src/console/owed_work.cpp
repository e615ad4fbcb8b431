/*
 * Hands each piece of owed work to the platform's interrupted-exit functions, keeping no state
 * here.
 */
#include "console/owed_work.h"

#include <utility>

#include "platform/interrupted_exit.h"

void oweWork(std::function<void()> work) {
  setWorkBeforeInterruptedExit(std::move(work));
}

void payOwedWork() {
  doWorkBeforeInterruptedExit();
}

void forgiveOwedWork() {
  dropWorkBeforeInterruptedExit();
}
