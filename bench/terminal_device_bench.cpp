// Plays scripted games of 1 to 6 players through the terminal device on a
// pseudo-terminal of 84 x 46, the keys read and drawn by the program's own
// line editor, and prints what each question cost: write calls, and bytes sent against a
// whole repaint of the same screen. `terminal_device_bench [--balls]`: one line
// per ball as well.

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "console/console_state.h"
#include "platform/posix/posix_terminal_input.h"
#include "platform/posix/posix_terminal_output.h"
#include "platform/terminal/rendering/terminal_renderer.h"
#include "platform/terminal/terminal_device.h"
#include "platform/terminal/terminal_device_console.h"
#include "platform/terminal/terminal_keyboard.h"
#include "run/application.h"
#include "support/scripted_game.h"
#include "support/standard_input.h"

namespace {

constexpr Coord kTerminal{84, 46};
constexpr int kGamesPerCount = 5;
constexpr double kBaud = 9600;
constexpr double kBitsPerByte = 10;
constexpr char kEndOfInput = '\x04';

// What one question cost.
struct Question {
  long writes = 0;
  long sent = 0;
  long full = 0;
};

// The device as the program runs it; at each flush it notes the cost, takes
// what reached the screen off the pty, and types the next line of the script.
class MeasuredDevice : public TerminalDevice {
 public:
  MeasuredDevice(int terminal, int user, std::vector<std::string> script)
      : TerminalDevice(std::make_unique<PosixTerminalOutput>(terminal)),
        user_(user),
        script_(std::move(script)) {}

  void flush() override {
    const std::uint64_t writes = writeCalls();
    const std::uint64_t sent = bytesSent();
    TerminalDevice::flush();
    TerminalRenderer whole;
    whole.setTerminalSize(kTerminal);
    std::string repaint;
    whole.render(model(), repaint, viewTop(), viewLeft());
    questions_.push_back({static_cast<long>(writeCalls() - writes),
                          static_cast<long>(bytesSent() - sent),
                          static_cast<long>(repaint.size())});
    drain();
    std::string line =
        next_ < script_.size() ? script_[next_++] + '\n' : std::string(1, kEndOfInput);
    if (::write(user_, line.data(), line.size()) < 0) std::perror("typing");
  }

  const std::vector<Question>& questions() const { return questions_; }

 private:
  void drain() {
    char chunk[4096];
    pollfd watched = {user_, POLLIN, 0};
    while (::poll(&watched, 1, 0) > 0 && ::read(user_, chunk, sizeof chunk) > 0) {
    }
  }

  int user_;
  std::vector<std::string> script_;
  std::size_t next_ = 0;
  std::vector<Question> questions_;
};

std::vector<Question> playOnPty(const std::vector<std::string>& script) {
  int user = -1;
  int terminal = -1;
  winsize window = {static_cast<unsigned short>(kTerminal.row),
                    static_cast<unsigned short>(kTerminal.column), 0, 0};
  if (::openpty(&user, &terminal, nullptr, nullptr, &window) != 0) {
    std::perror("openpty");
    return {};
  }
  ::fcntl(user, F_SETFL, O_NONBLOCK);
  std::vector<Question> questions;
  {
    auto device = std::make_unique<MeasuredDevice>(terminal, user, script);
    MeasuredDevice* measured = device.get();
    TerminalDeviceConsole console(*measured);
    TerminalKeyboard keyboard(std::make_unique<PosixTerminalInput>(terminal), console, true);
    StandardInputFrom input(keyboard);
    installConsoleDevice(std::move(device));
    playWholeRun();
    questions = measured->questions();
    keyboard.release();
    installConsoleDevice(nullptr);
  }
  ::close(user);
  ::close(terminal);
  return questions;
}

}  // namespace

int main(int argc, char** argv) {
  std::setlocale(LC_CTYPE, "C.UTF-8");
  const bool perBall = argc > 1 && std::strcmp(argv[1], "--balls") == 0;
  std::printf(
      "players  questions  writes/question  bytes/ball mean  max  full repaint  share  "
      "9600 baud mean  max\n");
  for (int players = 1; players <= 6; ++players) {
    long questions = 0;
    long mostWrites = 0;
    long balls = 0;
    long sent = 0;
    long full = 0;
    long worst = 0;
    for (int game = 0; game < kGamesPerCount; ++game) {
      const std::vector<std::string> script = gameScript(players, 100u * players + game);
      const std::vector<Question> asked = playOnPty(script);
      questions += static_cast<long>(asked.size());
      // The questions after the count and the names, up to the play-again one.
      const std::size_t firstBall = static_cast<std::size_t>(players) + 1;
      for (std::size_t i = 0; i < asked.size(); ++i) {
        mostWrites = std::max(mostWrites, asked[i].writes);
        if (i <= firstBall || i + 1 >= script.size()) continue;
        ++balls;
        sent += asked[i].sent;
        full += asked[i].full;
        worst = std::max(worst, asked[i].sent);
        if (perBall) {
          std::printf("  %d players, game %d, question %zu: %ld writes, %ld bytes, full %ld\n",
                      players, game, i, asked[i].writes, asked[i].sent, asked[i].full);
        }
      }
    }
    const double mean = static_cast<double>(sent) / static_cast<double>(balls);
    const double meanFull = static_cast<double>(full) / static_cast<double>(balls);
    std::printf("%7d  %9ld  %15ld  %15.1f  %3ld  %12.1f  %4.1f%%  %12.3f s  %.3f s\n", players,
                questions, mostWrites, mean, worst, meanFull, 100.0 * mean / meanFull,
                mean * kBitsPerByte / kBaud, static_cast<double>(worst) * kBitsPerByte / kBaud);
  }
  return 0;
}
