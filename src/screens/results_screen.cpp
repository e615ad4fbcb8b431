#include "screens/results_screen.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "console/console_operations.h"
#include "platform/text/listed_names.h"
#include "screens/best_total.h"
#include "screens/handicap_table.h"
#include "screens/match_beside_trophy.h"
#include "screens/scoreboard.h"
#include "screens/series_table.h"
#include "screens/trophy_drawing.h"

namespace {

// The series stands right of the trophy, within what an 80-column window shows.
constexpr int kSeriesColumn = 34;
constexpr int kSeriesWidth = 80 - kSeriesColumn;
// A long night's series holds only its newest games: more than fit.
static_assert(kSeriesWidth / 4 < static_cast<int>(kSeriesGamesKept));
constexpr std::size_t kSeriesMostLines = kTrophyDrawingHeight;
// The trophy's rows and the blank one after it.
constexpr int kTrophyRows = static_cast<int>(kTrophyDrawingHeight) + 1;

BestTotal bestTotalOf(const std::vector<Player>& players) {
  BestTotal best;
  for (const Player& player : players) best.offer(player.name, player.total());
  return best;
}

int teamTotalOf(const std::vector<Player>& players) {
  int total = 0;
  for (const Player& player : players) total += player.total();
  return total;
}

void printWinners(const std::vector<std::string>& winners) {
  printText(winners.size() == 1 ? " The winner for this game is "
                                : " The game resulted in a tie between ");
  printText(listedNames(winners));
}

void printTrophy() {
  printText("\n\n");
  for (const std::string_view line : kTrophyDrawing) {
    printText(line);
    printText("\n");
  }
  printText("\n");
}

// Beside the trophy just printed, from its first row on; each line ends with a
// line end so that, where there is no console to place it, the series follows
// the trophy line by line. The cursor goes back below the trophy.
void printBesideTrophy(std::vector<std::string> lines) {
  const int top = cursorPosition().row - kTrophyRows;
  if (lines.size() > kSeriesMostLines) lines.resize(kSeriesMostLines);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    moveCursor(kSeriesColumn, top + static_cast<int>(i));
    printText(lines[i]);
    printText("\n");
  }
  printText("\n");
  moveCursor(0, top + kTrophyRows);
}

// A tie of long names can wrap the best lines past the trophy's rows: the
// blank before them gives way, then the table's heading, so no line is cut.
std::vector<std::string> leagueBesideTrophy(const NightSeries& series) {
  std::vector<std::string> lines = handicapLines(series, kSeriesWidth);
  const auto blank = std::find(lines.begin(), lines.end(), std::string());
  if (lines.size() > kSeriesMostLines && blank != lines.end()) lines.erase(blank);
  if (lines.size() > kSeriesMostLines) lines.erase(lines.begin());
  return lines;
}

}  // namespace

void screens::drawResults(const ResultsView& results) {
  const GameView& game = results.game;
  drawScoreboard(game);

  setTextColor(kYellow);
  printTrophy();
  // A league night shows its table in the series' place from its first game;
  // elsewhere a night of one game has no series to show.
  if (!results.match.teams.empty()) {
    printBesideTrophy(matchBesideTrophy(results.series, results.match, kSeriesWidth));
  } else if (isLeagueNight(results.series)) {
    printBesideTrophy(leagueBesideTrophy(results.series));
  } else if (nightGameCount(results.series) > 1) {
    printBesideTrophy(seriesLines(results.series, kSeriesWidth));
  }
  setTextColor(kLightGrey);

  const BestTotal best = bestTotalOf(game.players);
  printWinners(best.names);
  printText(" with " + std::to_string(best.total) + " points!\n");
  if (!results.match.teams.empty()) {
    printText(matchTeamLine(results.match));
    return;
  }
  printText(" The team scored a total of " + std::to_string(teamTotalOf(game.players)) +
            " points.\n\n");
}
