// The cost of a key: the built program on a pseudo-terminal, its own line
// editor drawing each key, side by side in one run with the kernel's own echo
// of the same keys on a second pty in canonical mode. For each key, the time
// from the key written to the first byte of its echo, and every byte the
// echo sent. `keyboard_echo_bench [keys]` (default 2000 of each).

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr unsigned short kColumns = 84;
constexpr unsigned short kRows = 46;
// Quiet this long after a key: its echo is all there.
constexpr int kQuietMilliseconds = 3;
constexpr int kStartMilliseconds = 5000;
// Keys typed into one answer before it is erased; it stays within its row.
constexpr int kKeysPerAnswer = 24;
constexpr std::string_view kNameQuestion = "Please enter a name for player 1:";
constexpr std::string_view kDeviceAttributesRequest = "\x1b[c";
constexpr std::string_view kDeviceAttributesReply = "\x1b[?62;22c";

struct Pty {
  int user = -1;
  int terminal = -1;
};

Pty openPty() {
  Pty pty;
  winsize window = {kRows, kColumns, 0, 0};
  if (::openpty(&pty.user, &pty.terminal, nullptr, nullptr, &window) != 0) {
    std::perror("openpty");
    std::exit(1);
  }
  return pty;
}

// Everything that arrives until the pty has been quiet for `quiet` ms.
std::string drain(int fd, int quiet) {
  std::string bytes;
  char chunk[4096];
  pollfd watched = {fd, POLLIN, 0};
  while (::poll(&watched, 1, quiet) > 0) {
    const ssize_t got = ::read(fd, chunk, sizeof chunk);
    if (got <= 0) break;
    bytes.append(chunk, static_cast<std::size_t>(got));
  }
  return bytes;
}

void typeBytes(int fd, std::string_view bytes) {
  if (::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
    std::perror("typing");
    std::exit(1);
  }
}

// Reads until `text` has shown, answering the program's device attributes
// request as a terminal does.
void awaitText(int fd, std::string_view text) {
  static bool answered = false;
  std::string seen;
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(kStartMilliseconds);
  while (seen.find(text) == std::string::npos) {
    if (Clock::now() > deadline) {
      std::fprintf(stderr, "the program never showed \"%.*s\"\n", static_cast<int>(text.size()),
                   text.data());
      std::exit(1);
    }
    seen += drain(fd, 20);
    if (!answered && seen.find(kDeviceAttributesRequest) != std::string::npos) {
      typeBytes(fd, kDeviceAttributesReply);
      answered = true;
    }
  }
}

pid_t startProgram(const Pty& pty) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::setsid();
    ::ioctl(pty.terminal, TIOCSCTTY, 0);
    for (int fd = 0; fd <= 2; ++fd) ::dup2(pty.terminal, fd);
    ::close(pty.user);
    ::close(pty.terminal);
    ::setenv("LC_ALL", "C.UTF-8", 1);
    ::execl(TENVALE_BINARY, TENVALE_BINARY, static_cast<char*>(nullptr));
    ::_exit(127);
  }
  return pid;
}

struct Echo {
  double microseconds = 0;
  std::size_t bytes = 0;
};

// Types one key and times its echo.
Echo typeKey(int user, char key) {
  const Clock::time_point start = Clock::now();
  typeBytes(user, std::string_view(&key, 1));
  pollfd watched = {user, POLLIN, 0};
  if (::poll(&watched, 1, kStartMilliseconds) <= 0) {
    std::fprintf(stderr, "no echo of a key\n");
    std::exit(1);
  }
  const Clock::time_point first = Clock::now();
  const std::string bytes = drain(user, kQuietMilliseconds);
  return {std::chrono::duration<double, std::micro>(first - start).count(), bytes.size()};
}

double percentile(std::vector<double> values, double share) {
  std::sort(values.begin(), values.end());
  const auto at = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1));
  return values[at];
}

}  // namespace

int main(int argc, char** argv) {
  const int keys = argc > 1 ? std::max(10, std::atoi(argv[1])) : 2000;
  std::signal(SIGPIPE, SIG_IGN);

  Pty program = openPty();
  const pid_t pid = startProgram(program);
  awaitText(program.user, "Please enter the number of players (1-6):");
  typeBytes(program.user, "1\r");
  awaitText(program.user, kNameQuestion);
  drain(program.user, 50);

  // The kernel's echo: canonical mode as a pty starts, nobody reading.
  Pty kernel = openPty();

  std::vector<double> ours;
  std::vector<double> theirs;
  std::size_t oursBytes = 0;
  std::size_t mostBytes = 0;
  std::size_t theirsBytes = 0;
  for (int i = 0; i < keys; ++i) {
    const char key = static_cast<char>('a' + i % 26);
    const Echo mine = typeKey(program.user, key);
    const Echo kernels = typeKey(kernel.user, key);
    ours.push_back(mine.microseconds);
    theirs.push_back(kernels.microseconds);
    oursBytes += mine.bytes;
    mostBytes = std::max(mostBytes, mine.bytes);
    theirsBytes += kernels.bytes;
    if ((i + 1) % kKeysPerAnswer == 0) {
      // A fresh answer, and a fresh line for the kernel, which nobody reads.
      typeBytes(program.user, "\x15");
      drain(program.user, 20);
      ::tcflush(kernel.terminal, TCIFLUSH);
    }
  }
  ::kill(pid, SIGTERM);
  ::waitpid(pid, nullptr, 0);

  const double p50 = percentile(ours, 0.5);
  const double p99 = percentile(ours, 0.99);
  const double kernelP50 = percentile(theirs, 0.5);
  const double kernelP99 = percentile(theirs, 0.99);
  std::printf("%d printable ASCII keys each, typed into an answer of at most %d\n", keys,
              kKeysPerAnswer);
  std::printf("                 p50 (us)  p99 (us)  bytes/key mean  max\n");
  std::printf("program's editor %8.1f  %8.1f  %14.2f  %3zu\n", p50, p99,
              static_cast<double>(oursBytes) / keys, mostBytes);
  std::printf("kernel's echo    %8.1f  %8.1f  %14.2f\n", kernelP50, kernelP99,
              static_cast<double>(theirsBytes) / keys);
  std::printf("ratio            %8.2f  %8.2f\n", p50 / kernelP50, p99 / kernelP99);
  return 0;
}
