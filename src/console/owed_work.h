#pragma once

#include <functional>

// Work that an interrupt ending the run must not skip, such as recording a
// game whose results are on the screen while its next question waits: once
// owed, it is done exactly once, by the program's flow or, should an interrupt
// end the run first, before the program ends.

void oweWork(std::function<void()> work);
// Does it now, unless an interrupt already has.
void payOwedWork();
// It is not owed any more, and is not done.
void forgiveOwedWork();
