// What the score sheet adds to a game: whole runs played through the terminal
// device on a pseudo-terminal, the keys typed at each flush, and the append of
// each final game (the lock, the look at the file's end, the write) timed in
// the run's own hook. The same runs without a sheet give the game's own time.
// `sheet_bench [FILE]`: the sheet is FILE (default sheet_bench.csv here, so
// that it lies on a disk rather than a tmpfs), removed afterwards.

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "console/console_state.h"
#include "platform/posix/posix_terminal_input.h"
#include "platform/posix/posix_terminal_output.h"
#include "platform/terminal/terminal_device.h"
#include "platform/terminal/terminal_device_console.h"
#include "platform/terminal/terminal_keyboard.h"
#include "run/application.h"
#include "sheet/score_sheet.h"
#include "support/scripted_game.h"
#include "support/standard_input.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr Coord kTerminal{84, 46};
constexpr int kGamesPerRun = 20;
constexpr char kEndOfInput = '\x04';

// Types the next line of the script each time the program has drawn its
// question, and takes what the terminal was sent off the pty.
class TypingDevice : public TerminalDevice {
 public:
  TypingDevice(int terminal, int user, std::vector<std::string> script)
      : TerminalDevice(std::make_unique<PosixTerminalOutput>(terminal)),
        user_(user),
        script_(std::move(script)) {}

  void flush() override {
    TerminalDevice::flush();
    char chunk[4096];
    pollfd watched = {user_, POLLIN, 0};
    while (::poll(&watched, 1, 0) > 0 && ::read(user_, chunk, sizeof chunk) > 0) {
    }
    const std::string line =
        next_ < script_.size() ? script_[next_++] + '\n' : std::string(1, kEndOfInput);
    if (::write(user_, line.data(), line.size()) < 0) std::perror("typing");
  }

 private:
  int user_;
  std::vector<std::string> script_;
  std::size_t next_ = 0;
};

// A run of `kGamesPerRun` games of `players`, "yes" between them.
std::vector<std::string> runScript(int players) {
  std::vector<std::string> script;
  for (int game = 0; game < kGamesPerRun; ++game) {
    std::vector<std::string> lines = gameScript(players, 1000u * players + game);
    // Not `= "y"`: at -O3 that trips a false -Wrestrict of GCC 12.
    if (game + 1 < kGamesPerRun) lines.back().replace(0, std::string::npos, 1, 'y');
    script.insert(script.end(), lines.begin(), lines.end());
  }
  return script;
}

struct Timing {
  double runSeconds = 0;
  std::vector<double> appendMicroseconds;
};

Timing playOnPty(const std::vector<std::string>& script, ScoreSheet* sheet) {
  int user = -1;
  int terminal = -1;
  winsize window = {static_cast<unsigned short>(kTerminal.row),
                    static_cast<unsigned short>(kTerminal.column), 0, 0};
  if (::openpty(&user, &terminal, nullptr, nullptr, &window) != 0) {
    std::perror("openpty");
    return {};
  }
  ::fcntl(user, F_SETFL, O_NONBLOCK);
  Timing timing;
  {
    auto device = std::make_unique<TypingDevice>(terminal, user, script);
    TerminalDeviceConsole console(*device);
    TerminalKeyboard keyboard(std::make_unique<PosixTerminalInput>(terminal), console, true);
    StandardInputFrom input(keyboard);
    installConsoleDevice(std::move(device));
    const auto started = Clock::now();
    playWholeRun([&](const FinishedGame& game) {
      if (sheet == nullptr) return;
      const auto before = Clock::now();
      sheet->append(game);
      const std::chrono::duration<double, std::micro> took = Clock::now() - before;
      timing.appendMicroseconds.push_back(took.count());
    });
    timing.runSeconds = std::chrono::duration<double>(Clock::now() - started).count();
    keyboard.release();
    installConsoleDevice(nullptr);
  }
  ::close(user);
  ::close(terminal);
  return timing;
}

double percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1))];
}

}  // namespace

int main(int argc, char** argv) {
  std::setlocale(LC_CTYPE, "C.UTF-8");
  const std::string path = argc > 1 ? argv[1] : "sheet_bench.csv";
  std::remove(path.c_str());
  SheetOpening opening = ScoreSheet::open(path);
  if (!opening.sheet) {
    std::fputs(opening.refusal.c_str(), stderr);
    return 1;
  }
  std::printf("players  games  append us: median   p90    max  |  game ms: without  with sheet\n");
  for (int players = 1; players <= 6; ++players) {
    const std::vector<std::string> script = runScript(players);
    const Timing without = playOnPty(script, nullptr);
    const Timing with = playOnPty(script, &*opening.sheet);
    const std::vector<double>& appends = with.appendMicroseconds;
    std::printf("%7d  %5zu  %17.1f  %5.1f  %5.1f  |  %16.2f  %10.2f\n", players, appends.size(),
                percentile(appends, 0.5), percentile(appends, 0.9), percentile(appends, 1.0),
                1000 * without.runSeconds / kGamesPerRun, 1000 * with.runSeconds / kGamesPerRun);
  }
  if (!opening.sheet->allWritten()) std::fputs(opening.sheet->unwrittenReport().c_str(), stderr);
  std::remove(path.c_str());
  return 0;
}
