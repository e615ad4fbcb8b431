#include "platform/posix/terminal_signals.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <string>
#include <thread>

#include "support/posix/pipe.h"

namespace {

constexpr std::string_view kRestore = "\x1b[0m\x1b[?25h\r\n";

// Runs `child` in a process of its own, in a process group of its own so that
// stop signals act on it; returns its pid.
template <typename Child>
pid_t spawn(Child child) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::setpgid(0, 0);
    child();
    ::_exit(0);
  }
  return pid;
}

struct EndingCase {
  int signal;
  bool midWrite;
  std::string expected;
};

TEST(TerminalSignals, EndingSignalsRestoreTheTerminalAndEndWithTheSignalsOwnStatus) {
  const std::string cancel(1, '\x18');
  const std::vector<EndingCase> cases = {
      {SIGINT, false, std::string(kRestore)},
      {SIGTERM, false, std::string(kRestore)},
      {SIGHUP, false, std::string(kRestore)},
      {SIGQUIT, false, std::string(kRestore)},
      // Faults no one else handles (a sanitizer takes SIGSEGV for itself).
      {SIGABRT, false, std::string(kRestore)},
      {SIGILL, false, std::string(kRestore)},
      // Cut into the middle of an update: the terminal drops what it was parsing.
      {SIGTERM, true, cancel + std::string(kRestore)},
  };
  for (const EndingCase& test : cases) {
    SCOPED_TRACE(strsignal(test.signal) + std::string(test.midWrite ? ", mid-write" : ""));
    Pipe terminal;
    const pid_t pid = spawn([&] {
      installTerminalSignals(terminal.writer());
      setRestoreSequence("stale");
      setRestoreSequence(kRestore);
      setOutputInProgress(test.midWrite);
      ::raise(test.signal);
      ::_exit(1);
    });
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), test.signal);
    EXPECT_EQ(terminal.readAll(), test.expected);
  }
}

TEST(TerminalSignals, AStopRestoresTheTerminalFirstAndTheContinueAsksForARepaint) {
  Pipe terminal;
  Pipe input;
  const pid_t pid = spawn([&] {
    installTerminalSignals(terminal.writer());
    setRestoreSequence(kRestore);
    ::raise(SIGTSTP);
    // Continued: a wait for input gives way to the repaint.
    const bool gaveWay = waitForInput(input.reader()) == Readiness::Woken;
    ::_exit(gaveWay && takeRepaintRequest() && !takeRepaintRequest() ? 0 : 1);
  });
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, WUNTRACED), pid);
  ASSERT_TRUE(WIFSTOPPED(status));
  EXPECT_EQ(WSTOPSIG(status), SIGTSTP);
  ::kill(pid, SIGCONT);
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(terminal.readAll(), kRestore);
}

class InstalledSignals : public ::testing::Test {
 protected:
  InstalledSignals() { installTerminalSignals(terminal_.writer()); }
  ~InstalledSignals() override { removeTerminalSignals(); }
  Pipe terminal_;
  Pipe input_;
};

TEST_F(InstalledSignals, AResizeWakesAWaitForInputOnceAndInputStillCounts) {
  std::thread resizer([] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ::kill(::getpid(), SIGWINCH);
  });
  // Nothing to read: only the resize can end this wait.
  EXPECT_EQ(waitForInput(input_.reader()), Readiness::Woken);
  resizer.join();
  EXPECT_TRUE(takeRepaintRequest());
  EXPECT_FALSE(takeRepaintRequest());
  ASSERT_EQ(::write(input_.writer(), "5\n", 2), 2);
  EXPECT_EQ(waitForInput(input_.reader()), Readiness::Ready);
}

TEST_F(InstalledSignals, ARepaintRequestedBeforeTheWaitIsNotMissed) {
  ::raise(SIGWINCH);
  EXPECT_EQ(waitForInput(input_.reader()), Readiness::Woken);
  EXPECT_TRUE(takeRepaintRequest());
}

// A terminal that takes nothing (a hung emulator; a pipe here, full and never
// read) holds the restore only for a moment: the signal still ends the program.
TEST(TerminalSignals, AnOutputThatTakesNothingDoesNotHoldTheEndingSignal) {
  Pipe terminal;
  ::fcntl(terminal.writer(), F_SETFL, O_NONBLOCK);
  while (::write(terminal.writer(), "full", 4) > 0) {
  }
  ::fcntl(terminal.writer(), F_SETFL, 0);
  const pid_t pid = spawn([&] {
    installTerminalSignals(terminal.writer());
    setRestoreSequence(kRestore);
    ::raise(SIGTERM);
    ::_exit(1);
  });
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  EXPECT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(WTERMSIG(status), SIGTERM);
}

TEST(TerminalSignals, AWaitForInputEndsWhenTheWatchedOutputLosesItsReader) {
  Pipe input;
  int output[2];
  ASSERT_EQ(::pipe(output), 0);
  EXPECT_EQ(waitForInput(input.reader(), 20, output[1]), Readiness::TimedOut);
  ::close(output[0]);
  EXPECT_EQ(waitForInput(input.reader(), -1, output[1]), Readiness::OutputGone);
  // Input that is there is read first.
  ASSERT_EQ(::write(input.writer(), "5", 1), 1);
  EXPECT_EQ(waitForInput(input.reader(), -1, output[1]), Readiness::Ready);
  ::close(output[1]);
}

void noteFault(int) {
  ::_exit(9);
}

// An action the program was started with (a hang-up ignored, as under nohup)
// or that a debugger or sanitizer put in place (a fault handler) stays in
// force: no restore is written, and the program goes on as that action says.
TEST(TerminalSignals, AnActionAlreadyInPlaceStaysInForce) {
  struct KeptAction {
    const char* what;
    int signal;
    void (*action)(int);
    int exitStatus;
  };
  const KeptAction cases[] = {
      {"a signal the program was started to ignore", SIGHUP, SIG_IGN, 7},
      {"a fault handler already in place", SIGILL, noteFault, 9},
  };
  for (const KeptAction& kept : cases) {
    SCOPED_TRACE(kept.what);
    Pipe terminal;
    const pid_t pid = spawn([&] {
      std::signal(kept.signal, kept.action);
      installTerminalSignals(terminal.writer());
      setRestoreSequence(kRestore);
      ::raise(kept.signal);
      ::_exit(7);
    });
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), kept.exitStatus);
    EXPECT_EQ(terminal.readAll(), "");
  }
}

TEST(TerminalSignals, RemovingPutsBackTheActionsThatWereThere) {
  std::signal(SIGTERM, SIG_DFL);
  Pipe terminal;
  installTerminalSignals(terminal.writer());
  struct sigaction during = {};
  sigaction(SIGTERM, nullptr, &during);
  EXPECT_NE(during.sa_handler, SIG_DFL);
  removeTerminalSignals();
  struct sigaction after = {};
  sigaction(SIGTERM, nullptr, &after);
  EXPECT_EQ(after.sa_handler, SIG_DFL);
  EXPECT_FALSE(takeRepaintRequest());
}

TEST(TerminalSignals, WithoutTheHandlersAWaitStillWaitsForInputOrItsTime) {
  Pipe input;
  EXPECT_EQ(waitForInput(input.reader(), 20), Readiness::TimedOut);
  ASSERT_EQ(::write(input.writer(), "5", 1), 1);
  EXPECT_EQ(waitForInput(input.reader(), 20), Readiness::Ready);
}

TEST(TerminalSignals, WithStandardInputClosedTheWakeUpPipeKeepsClearOfIt) {
  Pipe terminal;
  const pid_t pid = spawn([&] {
    ::close(0);
    installTerminalSignals(terminal.writer());
    // Descriptor 0 is free, and no wake-up may come from it.
    const bool clear = ::fcntl(0, F_GETFD) < 0;
    ::raise(SIGWINCH);
    const bool woken = waitForInput(0, 1000) != Readiness::TimedOut;
    ::_exit(clear && woken ? 0 : 1);
  });
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
