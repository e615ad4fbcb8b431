#pragma once

#include <functional>
#include <string>

// Work the program owes before an interrupt ends it: Ctrl-C, Ctrl-\, SIGTERM,
// SIGHUP, a closed terminal or console window, Ctrl-Break. While it is owed,
// such an interrupt does it first, on the program's own flow where the system
// allows (POSIX: at the next wait for input or output; Windows: on the
// handler's thread, under the console's lock), and then ends the program as it
// would have, with the same status.

// From now on `work` is owed.
void setWorkBeforeInterruptedExit(std::function<void()> work);
// Does the work now, if an interrupt has not, and owes nothing any more; an
// interrupt that came meanwhile ends the program after it.
void doWorkBeforeInterruptedExit();
// Owes nothing any more, the work undone; an interrupt that came meanwhile
// ends the program now.
void dropWorkBeforeInterruptedExit();

// What is said on standard error after the owed work when an interrupt ends
// the program (the games the store could not keep, with their rows): asked
// then, on the same thread as the work; empty says nothing. While they have
// something to say, an interrupt waits for them as it waits for owed work.
void setWordsBeforeInterruptedExit(std::function<std::string()> words);
// The owed work and those words: what an interrupt's ending does first.
void doWorkAndSayBeforeInterruptedExit();
