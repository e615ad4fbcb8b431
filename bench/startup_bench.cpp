// Start-up and end on a terminal: the built program on a pseudo-terminal,
// from its start to the title screen's question on the screen, and from the
// last answer of a game (played a while after the start, as bowlers do) to
// its exit, on a terminal that answers the background and device attributes
// queries and on one that answers no query at all, side by side with
// /bin/true started the same way (from its start to its exit).
// `startup_bench [runs [program]]` (default 30 of each, the build's own
// program): the medians and their ratios.

#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr unsigned short kColumns = 84;
constexpr unsigned short kRows = 46;
constexpr int kGiveUpMilliseconds = 5000;
constexpr std::string_view kTitleQuestion = "Please enter the number of players (1-6):";
constexpr std::string_view kDeviceAttributesRequest = "\x1b[c";
constexpr std::string_view kReplies = "\x1b]11;rgb:0000/0000/0000\x1b\\\x1b[?62;22c";
constexpr std::string_view kLastQuestion = "Would you like to play again?";
// Longer than the program waits for the replies from its query: bowlers take
// longer than that over a game.
constexpr int kPlayingMilliseconds = 700;

enum class Terminal { Answers, AnswersNothing };

struct Started {
  int user = -1;
  pid_t pid = -1;
};

Started start(const char* program) {
  Started started;
  int terminal = -1;
  winsize window = {kRows, kColumns, 0, 0};
  if (::openpty(&started.user, &terminal, nullptr, nullptr, &window) != 0) {
    std::perror("openpty");
    std::exit(1);
  }
  started.pid = ::fork();
  if (started.pid == 0) {
    ::setsid();
    ::ioctl(terminal, TIOCSCTTY, 0);
    for (int fd = 0; fd <= 2; ++fd) ::dup2(terminal, fd);
    ::close(started.user);
    ::close(terminal);
    ::setenv("LC_ALL", "C.UTF-8", 1);
    ::setenv("TERM", "xterm-256color", 1);
    ::execl(program, program, static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(terminal);
  return started;
}

// Reads until `text` shows (or, with no text, until the other side closes),
// answering the queries as `terminal` does; the milliseconds it took.
double awaitText(const Started& started, std::string_view text, Terminal terminal,
                 Clock::time_point since) {
  std::string seen;
  bool answered = terminal == Terminal::AnswersNothing;
  char chunk[4096];
  pollfd watched = {started.user, POLLIN, 0};
  for (;;) {
    if (!text.empty() && seen.find(text) != std::string::npos) break;
    if (Clock::now() - since > std::chrono::milliseconds(kGiveUpMilliseconds)) {
      std::fprintf(stderr, "nothing showed in time\n");
      std::exit(1);
    }
    if (::poll(&watched, 1, 10) <= 0) continue;
    const ssize_t got = ::read(started.user, chunk, sizeof chunk);
    if (got <= 0) break;
    seen.append(chunk, static_cast<std::size_t>(got));
    if (!answered && seen.find(kDeviceAttributesRequest) != std::string::npos) {
      answered = ::write(started.user, kReplies.data(), kReplies.size()) > 0;
    }
  }
  return std::chrono::duration<double, std::milli>(Clock::now() - since).count();
}

double runOnce(const char* program, std::string_view text, Terminal terminal) {
  const Clock::time_point since = Clock::now();
  const Started started = start(program);
  const double milliseconds = awaitText(started, text, terminal, since);
  // The end of input ends the game.
  if (::write(started.user, "\x04", 1) != 1) std::perror("typing");
  awaitText(started, {}, terminal, Clock::now());
  ::waitpid(started.pid, nullptr, 0);
  ::close(started.user);
  return milliseconds;
}

// A game of one bowler, twenty balls of 0, played a while after the start;
// the milliseconds from the last answer to the end of the program.
double endOnce(const char* program, Terminal terminal) {
  const Started started = start(program);
  awaitText(started, kTitleQuestion, terminal, Clock::now());
  std::this_thread::sleep_for(std::chrono::milliseconds(kPlayingMilliseconds));
  std::string game = "1\rAnn\r";
  for (int ball = 0; ball < 20; ++ball) game += "0\r";
  if (::write(started.user, game.data(), game.size()) != static_cast<ssize_t>(game.size())) {
    std::perror("typing");
  }
  awaitText(started, kLastQuestion, Terminal::AnswersNothing, Clock::now());
  const Clock::time_point since = Clock::now();
  if (::write(started.user, "n\r", 2) != 2) std::perror("typing");
  const double milliseconds = awaitText(started, {}, Terminal::AnswersNothing, since);
  ::waitpid(started.pid, nullptr, 0);
  ::close(started.user);
  return milliseconds;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

double medianOf(int runs, const char* program, std::string_view text, Terminal terminal) {
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) times.push_back(runOnce(program, text, terminal));
  return median(times);
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 30;
  const double trueTime = medianOf(runs, "/bin/true", {}, Terminal::AnswersNothing);
  const char* program = argc > 2 ? argv[2] : TENVALE_BINARY;
  const double answers = medianOf(runs, program, kTitleQuestion, Terminal::Answers);
  const double silent = medianOf(runs, program, kTitleQuestion, Terminal::AnswersNothing);
  std::printf("start to the title screen's question, median of %d runs:\n", runs);
  std::printf("  /bin/true, started alike        %8.2f ms\n", trueTime);
  std::printf("  a terminal that answers         %8.2f ms  (%.1f x /bin/true)\n", answers,
              answers / trueTime);
  std::printf("  a terminal that answers nothing %8.2f ms  (%.1f x /bin/true)\n", silent,
              silent / trueTime);
  std::printf("  answers nothing : answers       %8.2f\n", silent / answers);
  std::vector<double> answeredEnds;
  std::vector<double> silentEnds;
  for (int i = 0; i < runs; ++i) {
    answeredEnds.push_back(endOnce(program, Terminal::Answers));
    silentEnds.push_back(endOnce(program, Terminal::AnswersNothing));
  }
  const double answeredEnd = median(answeredEnds);
  const double silentEnd = median(silentEnds);
  std::printf("the last answer to the exit, median of %d runs:\n", runs);
  std::printf("  a terminal that answers         %8.2f ms  (%.1f x /bin/true)\n", answeredEnd,
              answeredEnd / trueTime);
  std::printf("  a terminal that answers nothing %8.2f ms  (%.1f x /bin/true)\n", silentEnd,
              silentEnd / trueTime);
  return 0;
}
