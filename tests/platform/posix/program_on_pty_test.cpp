// The built program on a real pseudo-terminal, its controlling terminal, with
// standard input and output left non-blocking by whatever ran before it.
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <string>
#include <string_view>
#include <vector>

#include "support/vterm_screen.h"

namespace {

constexpr Coord kSize{84, 46};
constexpr int kWaitMilliseconds = 5000;
constexpr std::string_view kDeviceAttributesRequest = "\x1b[c";
constexpr std::string_view kDeviceAttributesReply = "\x1b[?62;22c";
constexpr std::string_view kBackgroundQuery = "\x1b]11;?";

using Clock = std::chrono::steady_clock;

// The user at the other side of the program's terminal: reads everything it
// draws into an emulator, answering its device attributes request as a
// terminal does, and types.
class ProgramOnPty {
 public:
  // `backgroundReply`: what the terminal answers to the background colour
  // query, if anything. `answers`: false for a terminal that leaves the
  // replies to the test.
  // `pipedAnswers`: standard input a pipe that carries them, and stays open.
  explicit ProgramOnPty(bool nonBlocking, std::string_view backgroundReply = {},
                        bool answers = true, std::string_view pipedAnswers = {})
      : answered_(!answers), backgroundReply_(backgroundReply), screen_(kSize) {
    int answersPipe[2] = {-1, -1};
    if (!pipedAnswers.empty() && ::pipe(answersPipe) != 0) ADD_FAILURE() << "pipe failed";
    winsize window = {static_cast<unsigned short>(kSize.row),
                      static_cast<unsigned short>(kSize.column), 0, 0};
    if (::openpty(&user_, &terminal_, nullptr, nullptr, &window) != 0) {
      ADD_FAILURE() << "openpty failed";
      return;
    }
    found_ = settings();
    pid_ = ::fork();
    if (pid_ == 0) {
      ::setsid();
      ::ioctl(terminal_, TIOCSCTTY, 0);
      for (int fd = 0; fd <= 2; ++fd) ::dup2(terminal_, fd);
      if (answersPipe[0] >= 0) {
        ::dup2(answersPipe[0], 0);
        ::close(answersPipe[0]);
        ::close(answersPipe[1]);
      }
      ::close(user_);
      ::close(terminal_);
      // One open file, shared by all three: non-blocking for each.
      if (nonBlocking) ::fcntl(0, F_SETFL, ::fcntl(0, F_GETFL) | O_NONBLOCK);
      ::setenv("LC_ALL", "C.UTF-8", 1);
      // A terminal that draws, whatever the environment the tests run in has.
      ::setenv("TERM", "xterm-256color", 1);
      ::unsetenv("NO_COLOR");
      ::unsetenv("COLORTERM");
      ::unsetenv("COLORFGBG");
      ::execl(TENVALE_BINARY, TENVALE_BINARY, static_cast<char*>(nullptr));
      ::_exit(127);
    }
    if (answersPipe[0] >= 0) {
      ::close(answersPipe[0]);
      answers_ = answersPipe[1];
      if (::write(answers_, pipedAnswers.data(), pipedAnswers.size()) < 0) ADD_FAILURE();
    }
  }
  ~ProgramOnPty() {
    if (pid_ > 0 && !exited_) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    ::close(user_);
    ::close(terminal_);
    if (answers_ >= 0) ::close(answers_);
  }
  ProgramOnPty(const ProgramOnPty&) = delete;
  ProgramOnPty& operator=(const ProgramOnPty&) = delete;

  void type(std::string_view bytes) {
    ASSERT_EQ(::write(user_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }

  // Reads what arrives for up to `milliseconds`; true if anything did.
  bool read(int milliseconds) {
    pollfd watched = {user_, POLLIN, 0};
    if (::poll(&watched, 1, milliseconds) <= 0) return false;
    char chunk[4096];
    const ssize_t got = ::read(user_, chunk, sizeof chunk);
    if (got <= 0) return false;
    const std::string_view bytes(chunk, static_cast<std::size_t>(got));
    seen_.append(bytes);
    screen_.feed(bytes);
    if (!answered_ && seen_.find(kDeviceAttributesRequest) != std::string::npos) {
      answered_ = true;
      if (seen_.find(kBackgroundQuery) != std::string::npos) type(backgroundReply_);
      type(kDeviceAttributesReply);
    }
    return true;
  }

  bool shows(std::string_view text) const {
    for (int row = 0; row < kSize.row; ++row) {
      if (screen_.rowText(row).find(text) != std::string::npos) return true;
    }
    return false;
  }

  // Reads until the screen shows `text`.
  bool awaitText(std::string_view text) {
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(kWaitMilliseconds);
    while (!shows(text)) {
      if (Clock::now() > deadline) return false;
      read(20);
    }
    return true;
  }

  // The program's exit status, once it has ended; -1 if it does not.
  int exitStatus() {
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(kWaitMilliseconds);
    while (Clock::now() < deadline) {
      read(10);
      int status = 0;
      if (::waitpid(pid_, &status, WNOHANG) == pid_) {
        exited_ = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      }
    }
    return -1;
  }

  const VtermScreen& screen() const { return screen_; }
  void signal(int number) { ::kill(pid_, number); }
  // The terminal's settings before the program started.
  const termios& found() const { return found_; }
  bool asked() const { return seen_.find(kBackgroundQuery) != std::string::npos; }
  // The terminal's settings as the program has them now.
  termios settings() const {
    termios now{};
    ::tcgetattr(terminal_, &now);
    return now;
  }
  // The piped answers end.
  void endAnswers() {
    if (answers_ >= 0) ::close(answers_);
    answers_ = -1;
  }

 private:
  int user_ = -1;
  int terminal_ = -1;
  pid_t pid_ = -1;
  bool exited_ = false;
  bool answered_ = false;
  termios found_ = {};
  int answers_ = -1;  // the pipe's end the test writes the answers into
  std::string backgroundReply_;
  std::string seen_;
  VtermScreen screen_;
};

TEST(ProgramOnPty, NonBlockingInputIsWaitedForAndNeverTakenForItsEnd) {
  ProgramOnPty program(true);
  ASSERT_TRUE(program.awaitText("Please enter the number of players (1-6):"));
  // Nothing typed for a while: the program waits, as on a blocking terminal.
  for (int i = 0; i < 10; ++i) program.read(20);
  program.type("1\r");
  ASSERT_TRUE(program.awaitText("Please enter a name for player 1:"));
  program.type("Ann\r");
  ASSERT_TRUE(program.awaitText("How many pins were hit on this bowl?"));
  program.type("\x04");
  EXPECT_EQ(program.exitStatus(), 0);
}

// The terminal stops taking output (Ctrl-S) at the name question; the board
// the program draws after the name waits in its write.
void pauseBeforeTheBoard(ProgramOnPty& program) {
  ASSERT_TRUE(program.awaitText("Please enter the number of players (1-6):"));
  program.type("1\r");
  ASSERT_TRUE(program.awaitText("Please enter a name for player 1:"));
  program.type("\x13");
  program.type("Ann\r");
  for (int i = 0; i < 10; ++i) program.read(20);
  ASSERT_FALSE(program.shows("How many pins were hit on this bowl?"));
}

TEST(ProgramOnPty, NonBlockingOutputPausedWithCtrlSCatchesUpOnCtrlQ) {
  ProgramOnPty program(true);
  ASSERT_NO_FATAL_FAILURE(pauseBeforeTheBoard(program));
  program.type("\x11");
  ASSERT_TRUE(program.awaitText("How many pins were hit on this bowl?"));
  ASSERT_TRUE(program.awaitText("Current player's turn: Ann"));
  // And every later update still comes.
  program.type("\x13");
  program.type("7\r2\r");
  for (int i = 0; i < 5; ++i) program.read(20);
  program.type("\x11");
  ASSERT_TRUE(program.awaitText("| 7|2 |"));
  program.type("\x04");
  EXPECT_EQ(program.exitStatus(), 0);
}

TEST(ProgramOnPty, AKillWhileCtrlSPausesTheOutputEndsWithoutCtrlQAndRestoresTheTerminal) {
  for (const bool nonBlocking : {false, true}) {
    SCOPED_TRACE(nonBlocking ? "non-blocking" : "blocking");
    ProgramOnPty program(nonBlocking);
    ASSERT_NO_FATAL_FAILURE(pauseBeforeTheBoard(program));
    program.signal(SIGTERM);
    EXPECT_EQ(program.exitStatus(), 128 + SIGTERM);
    // The restore reached the screen, and the keys are read by lines again.
    EXPECT_TRUE(program.screen().cursorVisible());
    EXPECT_EQ(program.settings().c_lflag, program.found().c_lflag);
  }
}

struct BackgroundCase {
  const char* name;
  std::string_view reply;
  int yellow;  // the colour the current player's name is drawn in
};

TEST(ProgramOnPty, TheHighlightFollowsTheBackgroundTheTerminalReports) {
  const std::vector<BackgroundCase> cases = {
      {"white, BEL", "\x1b]11;rgb:ffff/ffff/ffff\x07", 94},
      {"Solarized light, ST", "\x1b]11;rgb:fdfd/f6f6/e3e3\x1b\\", 94},
      {"black", "\x1b]11;rgb:0000/0000/0000\x1b\\", 220},
      // Not learned: a yellow that reads on black and on white alike.
      {"no answer", "", 130},
  };
  for (const BackgroundCase& test : cases) {
    SCOPED_TRACE(test.name);
    ProgramOnPty program(false, test.reply);
    ASSERT_TRUE(program.awaitText("Please enter the number of players (1-6):"));
    program.type("1\rAnn\r");
    ASSERT_TRUE(program.awaitText("Current player's turn: Ann"));
    ASSERT_TRUE(program.awaitText("How many pins were hit on this bowl?"));
    for (int i = 0; i < 5; ++i) program.read(10);
    // "Ann" on the board, and nothing of the reply typed at the question.
    for (std::int16_t column = 15; column < 18; ++column) {
      EXPECT_EQ(program.screen().cell({column, 3}).foreground, test.yellow);
      EXPECT_TRUE(program.screen().cell({column, 3}).bold);
    }
    EXPECT_EQ(program.screen().rowText(8).find_first_not_of(' ', 38), std::string::npos);
    program.type("\x04");
    EXPECT_EQ(program.exitStatus(), 0);
  }
}

// The title screen does not wait for the replies: they come late, between
// the keys of the first answer, and the light background they tell recolours
// the highlight in place; nothing of them is taken as typed.
TEST(ProgramOnPty, ALateReplyRecoloursInPlaceAndIsNeverTakenAsAnAnswer) {
  ProgramOnPty program(false, {}, false);
  ASSERT_TRUE(program.awaitText("Please enter the number of players (1-6):"));
  EXPECT_TRUE(program.asked());
  program.type("1");
  ASSERT_TRUE(program.awaitText("Please enter the number of players (1-6): 1"));
  program.type("Ann");
  program.read(20);
  program.type("\x1b]11;rgb:ffff/ffff/ffff\x1b\\");
  program.type(kDeviceAttributesReply);
  program.type("\r");
  // "1Ann" is no number: asked again, the replies no part of the answer.
  for (int i = 0; i < 10; ++i) program.read(10);
  EXPECT_FALSE(program.shows("rgb:"));
  EXPECT_FALSE(program.shows("62;22"));
  program.type("1\rAnn\r");
  ASSERT_TRUE(program.awaitText("Current player's turn: Ann"));
  ASSERT_TRUE(program.awaitText("How many pins were hit on this bowl?"));
  for (int i = 0; i < 5; ++i) program.read(10);
  for (std::int16_t column = 15; column < 18; ++column) {
    EXPECT_EQ(program.screen().cell({column, 3}).foreground, 94);
  }
  EXPECT_FALSE(program.shows("rgb:"));
  program.type("\x04");
  EXPECT_EQ(program.exitStatus(), 0);
}

// Only standard output the terminal: the background is asked through the
// controlling terminal, set for the replies only while they are awaited.
TEST(ProgramOnPty, WithTheAnswersPipedTheBackgroundIsAskedThroughTheTerminal) {
  for (const bool answers : {true, false}) {
    SCOPED_TRACE(answers ? "a terminal that answers" : "one that answers nothing");
    ProgramOnPty program(false, "\x1b]11;rgb:ffff/ffff/ffff\x1b\\", answers, "1\nAnn\n");
    ASSERT_TRUE(program.awaitText("Current player's turn: Ann"));
    ASSERT_TRUE(program.awaitText("How many pins were hit on this bowl?"));
    for (int i = 0; i < 5; ++i) program.read(10);
    EXPECT_TRUE(program.asked());
    for (std::int16_t column = 15; column < 18; ++column) {
      EXPECT_EQ(program.screen().cell({column, 3}).foreground, answers ? 94 : 130);
    }
    // While the game goes on, the terminal is as it was found: it echoes.
    EXPECT_EQ(program.settings().c_lflag & (ECHO | ICANON), tcflag_t{ECHO | ICANON});
    program.endAnswers();
    EXPECT_EQ(program.exitStatus(), 0);
  }
}

}  // namespace
