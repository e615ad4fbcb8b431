// The keyboard on a real pseudo-terminal, through the kernel's termios: keys
// as the bytes a terminal sends, what each does to the answer on the screen
// (a real emulator, fed everything the device sends, after every key), what
// the prompts take, and the terminal's settings after every way out.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <istream>
#include <string>
#include <vector>

#include "platform/posix/posix_terminal_input.h"
#include "platform/posix/raw_keyboard_mode.h"
#include "platform/posix/terminal_on_pty.h"
#include "support/test_case_name.h"

namespace {

constexpr Coord kSize{84, 30};
constexpr int kQuestionRow = 2;
constexpr std::string_view kQuestion = " Q? ";

// One question on a fresh pty: the user types one key at each flush, that is
// each time the keyboard is about to wait, and the emulator must show the
// model every time.
class QuestionOnPty {
 public:
  explicit QuestionOnPty(std::vector<std::string> keys) : device_(pty_, kSize, std::move(keys)) {
    device_.typeAsKeys();
    device_.setCursorPosition({0, kQuestionRow});
    device_.writeText(kQuestion);
  }
  ~QuestionOnPty() { keyboard_.release(); }

  std::string readWord() {
    std::string word;
    input_ >> word;
    return word;
  }
  bool inputEnded() const { return input_.eof(); }
  CheckedDevice& device() { return device_; }
  std::string shownAnswer() {
    device_.flush();
    std::string row = device_.emulator().rowText(kQuestionRow);
    row.erase(row.find_last_not_of(' ') + 1);
    return row.substr(std::min(row.size(), kQuestion.size()));
  }

 private:
  ScopedLocale locale_{kUtf8Locale};
  Pty pty_{kSize};
  CheckedDevice device_;
  TerminalDeviceConsole console_{device_};
  TerminalKeyboard keyboard_{std::make_unique<PosixTerminalInput>(pty_.terminal()), console_, true};
  std::istream input_{&keyboard_};
};

struct KeyCase {
  const char* name;
  std::vector<std::string> keys;
  std::string shown;  // the answer on the screen once Enter is pressed
  std::string taken;  // the word the prompt takes
};

const std::vector<KeyCase> kKeyCases = {
    {"printable characters", {"1", "2", "\r"}, "12", "12"},
    {"Return or Ctrl-J end the line", {"9", "\n"}, "9", "9"},
    {"Backspace and Ctrl-H erase a character", {"1", "2", "3", "\x7f", "\x08", "\r"}, "1", "1"},
    {"Ctrl-U erases the line", {"1", " ", "2", "\x15", "5", "\r"}, "5", "5"},
    {"Ctrl-W erases a word", {"a", "b", " ", "c", "d", "\x17", "\r"}, "ab", "ab"},
    {"Tab is a blank between words", {"7", "\t", "2", "\r"}, "7 2", "7"},
    {"Up, Down, Insert, Page Up and Delete at the end do nothing",
     {"4", "\x1b[A", "\x1b[B", "\x1b[2~", "\x1b[5~", "\x1b[3~", "\r"},
     "4",
     "4"},
    {"Left, Right, Home, End move within the answer",
     {"2", "\x1b[D", "1", "\x1b[C", "3", "\x1b[H", "0", "\x1b[F", "4", "\r"},
     "01234",
     "01234"},
    {"Delete erases at the cursor",
     {"1", "x", "2", "\x1b[D", "\x1b[D", "\x1b[3~", "\r"},
     "12",
     "12"},
    {"function keys", {"\x1bOP", "\x1b[15~", "\x1b[24;2~", "6", "\r"}, "6", "6"},
    {"mouse reports", {"\x1b[M !!", "\x1b[<0;3;4M", "\x1b[<0;3;4m", "8", "\r"}, "8", "8"},
    {"bracketed paste markers and focus events",
     {"\x1b[200~", "3", "\x1b[201~", "\x1b[I", "\x1b[O", "\r"},
     "3",
     "3"},
    {"a sequence cut across reads", {"5", "\x1b[", "D", "4", "\r"}, "45", "45"},
    {"Alt with a key",
     {"\x1b"
      "b",
      "1", "\r"},
     "1",
     "1"},
    {"UTF-8 characters", {"J", "o", "s", "\xc3\xa9", "\r"}, "Jos\xc3\xa9", "Jos\xc3\xa9"},
    {"the terminal's replies to its queries",
     {"\x1b]11;rgb:ffff/ffff/ffff\x1b\\", "\x1b[?62;22c", "5", "\r"},
     "5",
     "5"},
    {"control keys of no meaning", {"1", "\x01", "\x0b", "\x0c", "\x1d", "2", "\r"}, "12", "12"},
};

class KeysOnAPty : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeysOnAPty, ShowAfterEveryKeyWhatIsTaken) {
  const KeyCase& test = GetParam();
  QuestionOnPty question(test.keys);
  EXPECT_EQ(question.readWord(), test.taken);
  EXPECT_EQ(question.shownAnswer(), test.shown);
  EXPECT_EQ(question.device().firstDifference(), "");
  EXPECT_TRUE(question.device().scriptUsedUp());
}

INSTANTIATE_TEST_SUITE_P(Keys, KeysOnAPty, ::testing::ValuesIn(kKeyCases),
                         [](const auto& info) { return testCaseName(info.param.name); });

TEST(KeyboardOnPty, CtrlDEndsTheInputAtOnceOrAfterTheWordsOfItsLine) {
  {
    QuestionOnPty atOnce({"\x04"});
    EXPECT_EQ(atOnce.readWord(), "");
    EXPECT_TRUE(atOnce.inputEnded());
  }

  QuestionOnPty withinALine({"4", " ", "5", "\x04", "6", "\r"});
  EXPECT_EQ(withinALine.readWord(), "4");
  EXPECT_EQ(withinALine.readWord(), "5");
  EXPECT_EQ(withinALine.readWord(), "");
  EXPECT_TRUE(withinALine.inputEnded());
  EXPECT_EQ(withinALine.shownAnswer(), "4 5");
}

TEST(KeyboardOnPty, ALongAnswerScrollsSidewaysAndCountsWhole) {
  std::vector<std::string> keys(300, "7");
  keys.push_back("\r");
  QuestionOnPty question(keys);
  EXPECT_EQ(question.readWord(), std::string(300, '7'));
  EXPECT_EQ(question.device().firstDifference(), "");
  VtermScreen& screen = question.device().emulator();
  EXPECT_EQ(screen.scrolledOff(), 0);
  EXPECT_EQ(screen.rowText(kQuestionRow),
            std::string(kQuestion) + std::string(75, '7') + std::string(5, ' '));
  EXPECT_EQ(screen.rowText(kQuestionRow + 1), std::string(84, ' '));
}

// A partial answer, then the terminal is resized, continued after a stop and
// hit by a storm of resizes: every repaint shows it, and the rest typed after
// makes the name that is taken.
TEST(KeyboardOnPty, APartialAnswerSurvivesResizeContinueAndAStormOfResizes) {
  constexpr Coord kOther{70, 40};
  TerminalGame game(kSize, {"1\r", "Al", "ice\r", "n\r"});
  CheckedDevice& device = game.device();
  device.typeAsKeys();
  installTerminalSignals(game.pty().terminal());
  const std::string partial = " Please enter a name for player 1: Al";
  std::vector<std::string> shown;
  auto note = [&](const std::string& when) {
    device.TerminalDevice::flush();
    device.check(when);
    shown.push_back(device.emulator().rowText(16).substr(0, partial.size()));
  };
  // At the flush that follows the partial answer.
  device.at(2, [&] {
    game.pty().setSize(kOther.column, kOther.row);
    device.emulator().resize(kOther);
    ::raise(SIGWINCH);
    note("resized");
    ::raise(SIGCONT);
    note("continued");
    for (int i = 0; i < 1000; ++i) ::raise(SIGWINCH);
    note("after the storm");
  });
  const RunOutcome run = game.play();
  removeTerminalSignals();
  EXPECT_EQ(device.firstDifference(), "");
  EXPECT_EQ(shown, std::vector<std::string>(3, partial));
  ASSERT_EQ(run.game.players.size(), 1u);
  EXPECT_EQ(run.game.players[0].name, "Alice");
}

// Runs `body` in a child process with the keyboard of `pty` set for keys; the
// child's status.
template <typename Body>
int inChildWithRawKeyboard(Pty& pty, Body body) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    installTerminalSignals(pty.terminal());
    const bool raw = enterRawKeyboardMode(pty.terminal());
    termios mode = {};
    ::tcgetattr(pty.terminal(), &mode);
    if (!raw || (mode.c_lflag & (ICANON | ECHO)) != 0 || (mode.c_lflag & ISIG) == 0) ::_exit(3);
    body();
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  return status;
}

// What `stty -g` says of the pty's terminal side.
std::string sttySettings(Pty& pty) {
  const std::string command = std::string("stty -g < ") + ::ttyname(pty.terminal());
  FILE* output = ::popen(command.c_str(), "r");
  if (output == nullptr) return "popen failed";
  char line[512] = {};
  const bool read = std::fgets(line, sizeof line, output) != nullptr;
  ::pclose(output);
  return read ? line : "no output";
}

struct WayOut {
  const char* name;
  int signal;  // 0: the keyboard let go as the program ends normally
};

TEST(KeyboardOnPty, TheTerminalsSettingsComeBackOnEveryWayOut) {
  const std::vector<WayOut> ways = {
      {"normal end", 0},
      {"Ctrl-C", SIGINT},
      {"SIGTERM", SIGTERM},
      {"hang-up", SIGHUP},
      {"Ctrl-\\", SIGQUIT},
      {"abort", SIGABRT},
      {"illegal instruction", SIGILL},
  };
  for (const WayOut& way : ways) {
    SCOPED_TRACE(way.name);
    Pty pty(kSize);
    const std::string before = sttySettings(pty);
    const int status = inChildWithRawKeyboard(pty, [&] {
      if (way.signal == 0) {
        leaveRawKeyboardMode();
      } else {
        ::raise(way.signal);
      }
    });
    if (way.signal == 0) {
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    } else {
      EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == way.signal) << status;
    }
    EXPECT_EQ(sttySettings(pty), before);
  }
}

}  // namespace
