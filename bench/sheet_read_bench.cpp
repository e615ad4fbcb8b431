// What reading a season's sheet costs: a sheet of ROWS rows (default
// 1,000,000) of random whole games, nights of four bowlers and three games on
// twelve lanes, written to FILE (default sheet_read_bench.csv here), then
// read through the store and tallied into the standings RUNS times (default
// 5): the minimum, median and maximum seconds, rows a second, and the
// process's peak memory. The file is kept for the whole-process comparison:
//   /usr/bin/time -v build/play/tenvale --standings FILE
//   /usr/bin/time -v python3 -c 'import csv,sys; sum(1 for _ in csv.reader(open(sys.argv[1],
//   newline="")))' FILE
// `sheet_read_bench [ROWS [FILE [RUNS]]]`.

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "scoring/player.h"
#include "sheet/night_identity.h"
#include "sheet/sheet_file.h"
#include "sheet/sheet_rows.h"
#include "sheet/standings.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kBowlersANight = 4;
constexpr int kGamesANight = 3;
constexpr int kLanes = 12;
const char* const kNames[] = {"Ann", "Bob", "Cat", "Dan", "Eve", "Fay", "Gus", "Hal", "Ida", "Jo"};

// A random whole game, every ball one the frame allows, bowled by the rules.
GameBowler randomGame(std::mt19937& random, const char* name) {
  GameBowler bowler;
  bowler.name = name;
  Player player;
  while (player.frames.size() < kFrameCount) {
    const auto frame = static_cast<std::int32_t>(player.frames.size() + 1);
    int pins = 0;
    do {
      // Strikes and spares as often as a league bowler's, roughly.
      pins = std::uniform_int_distribution<int>(0, 13)(random);
      pins = std::min(pins, kPinCount);
    } while (!player.accepts(frame, pins));
    const Ball ball{pins, false};
    bowler.balls.push_back(ball);
    player.bowl(frame, ball);
  }
  bowler.score = player.total();
  return bowler;
}

bool writeSheet(const std::string& path, long rows) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  std::mt19937 random(2026);
  const std::string header = headerLine(SheetForm{});
  std::fputs(header.c_str(), file);
  const auto firstNight = std::chrono::system_clock::time_point(std::chrono::hours(24 * 20800));
  long written = 0;
  for (long night = 0; written < rows; ++night) {
    FinishedGame game;
    game.night = newNightIdentity();
    game.started = firstNight + std::chrono::hours(night / kLanes * 24 * 7);
    game.lane = static_cast<std::int32_t>(night % kLanes + 1);
    for (int number = 1; number <= kGamesANight && written < rows; ++number) {
      game.game = number;
      game.bowlers.clear();
      for (int bowler = 0; bowler < kBowlersANight && written < rows; ++bowler, ++written) {
        game.bowlers.push_back(
            randomGame(random, kNames[(night * 3 + bowler) % std::size(kNames)]));
      }
      std::fputs(sheetRows(game).c_str(), file);
    }
  }
  return std::fclose(file) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  const long rows = argc > 1 ? std::atol(argv[1]) : 1000000;
  const std::string path = argc > 2 ? argv[2] : "sheet_read_bench.csv";
  const int runs = argc > 3 ? std::atoi(argv[3]) : 5;
  if (!writeSheet(path, rows)) {
    std::perror(path.c_str());
    return 1;
  }
  std::vector<double> seconds;
  std::size_t bowlers = 0;
  for (int run = 0; run < runs; ++run) {
    const Clock::time_point start = Clock::now();
    StandingsTally tally;
    const SheetReading reading =
        readSheetFile(path, [&tally](const SheetEntry& entry) { tally.take(entry); });
    bowlers = tally.standings().size();
    seconds.push_back(std::chrono::duration<double>(Clock::now() - start).count());
    if (!reading.done()) {
      std::fputs(faultMessage(path, reading).c_str(), stderr);
      return 1;
    }
  }
  std::sort(seconds.begin(), seconds.end());
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("%ld rows, %zu bowlers, in %s\n", rows, bowlers, path.c_str());
  std::printf("read and tallied: min %.3f s, median %.3f s, max %.3f s over %d runs\n",
              seconds.front(), seconds[seconds.size() / 2], seconds.back(), runs);
  std::printf("%.0f rows a second (median); peak memory %.1f MiB\n",
              static_cast<double>(rows) / seconds[seconds.size() / 2],
              static_cast<double>(usage.ru_maxrss) / 1024.0);
  return 0;
}
