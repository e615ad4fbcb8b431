// What the sync of each append costs: N games of three bowlers appended to a
// score sheet (its lock, the look at its end, the write and the fdatasync),
// against the same rows written to a file of the same folder with no sync.
// `sheet_sync_bench [FOLDER] [GAMES]`: the files lie in FOLDER (default here,
// so that they are on a disk rather than a tmpfs) and are removed afterwards.

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "sheet/finished_game.h"
#include "sheet/score_sheet.h"
#include "sheet/sheet_rows.h"

namespace {

using Clock = std::chrono::steady_clock;

FinishedGame gameOf(std::int32_t number) {
  FinishedGame game;
  game.started = std::chrono::system_clock::now();
  game.game = number;
  const char* names[] = {"Ann", "Bob", "Cyd"};
  for (const char* name : names) {
    GameBowler& bowler = game.bowlers.emplace_back();
    bowler.name = name;
    bowler.balls = std::vector<Ball>(20, Ball{4, false});
    bowler.score = 80;
  }
  return game;
}

double microsecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

double percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1))];
}

void report(const char* what, const std::vector<double>& times) {
  std::printf("%-28s %8.1f %8.1f %8.1f %8.1f\n", what, percentile(times, 0.1),
              percentile(times, 0.5), percentile(times, 0.9), percentile(times, 1.0));
}

}  // namespace

int main(int argc, char** argv) {
  const std::string folder = argc > 1 ? argv[1] : ".";
  const int games = argc > 2 ? std::atoi(argv[2]) : 200;
  const std::string sheetPath = folder + "/sheet_sync_bench.csv";
  const std::string plainPath = folder + "/sheet_sync_bench.plain";
  std::remove(sheetPath.c_str());
  std::remove(plainPath.c_str());
  SheetOpening opening = ScoreSheet::open(sheetPath);
  const int plain = ::open(plainPath.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (!opening.sheet || plain < 0) {
    std::fputs(opening.refusal.c_str(), stderr);
    return 1;
  }
  std::vector<double> synced;
  std::vector<double> unsynced;
  for (int number = 1; number <= games; ++number) {
    const FinishedGame game = gameOf(number);
    Clock::time_point start = Clock::now();
    opening.sheet->append(game);
    synced.push_back(microsecondsSince(start));
    start = Clock::now();
    const std::string rows = sheetRows(game);
    if (::write(plain, rows.data(), rows.size()) != static_cast<ssize_t>(rows.size())) {
      std::perror("write");
    }
    unsynced.push_back(microsecondsSince(start));
  }
  std::printf("%d games of 3 bowlers, microseconds an append:\n", games);
  std::printf("%-28s %8s %8s %8s %8s\n", "", "p10", "median", "p90", "most");
  report("sheet append, synced", synced);
  report("the rows written, no sync", unsynced);
  const bool written = opening.sheet->allWritten();
  ::close(plain);
  std::remove(sheetPath.c_str());
  std::remove(plainPath.c_str());
  return written ? 0 : 1;
}
