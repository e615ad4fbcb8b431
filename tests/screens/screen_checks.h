#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console_types.h"
#include "platform/model/screen_buffer.h"
#include "support/game_lines.h"

// Whole scripted games and what their screens must show, written out from the
// layout rules by hand rather than by the code under test.

// One player of a scripted game: the marks of each frame as the scoreboard
// shows them, from which the pins are read back ("X" 10, "-" 0, "/" the rest
// of the rack, a digit its pins). A strike in frames 1 to 9 is written "X".
struct PlayerScript {
  std::string name;
  std::vector<std::string> frames;
};

inline std::vector<int> pinsOf(std::string_view marks) {
  std::vector<int> pins;
  for (char mark : marks) {
    if (mark == 'X')
      pins.push_back(10);
    else if (mark == '-')
      pins.push_back(0);
    else if (mark == '/')
      pins.push_back(10 - pins.back());
    else
      pins.push_back(mark - '0');
  }
  return pins;
}

// The lines typed for one game: the count, the names and every ball on a line
// of its own in the order of turns, then the play-again answer.
inline std::vector<std::string> gameLines(const std::vector<PlayerScript>& players,
                                          const std::string& playAgain = "n") {
  std::vector<TypedPlayer> typed;
  for (const PlayerScript& player : players) {
    TypedPlayer& typedPlayer = typed.emplace_back(TypedPlayer{player.name, {}});
    for (const std::string& marks : player.frames) {
      std::vector<std::string>& lines = typedPlayer.frames.emplace_back();
      for (const int pins : pinsOf(marks)) lines.push_back(std::to_string(pins));
    }
  }
  std::vector<std::string> lines = linesInTurnOrder(typed);
  lines.push_back(playAgain);
  return lines;
}

// Where in the shots of one game the question for a ball stands: the count
// question, the name questions, then one shot per ball (frame and ball from 0).
inline std::size_t ballShot(const std::vector<PlayerScript>& players, std::size_t frame,
                            std::size_t player, std::size_t ball) {
  std::size_t shot = 1 + players.size();
  for (std::size_t f = 0; f <= frame; ++f) {
    for (std::size_t p = 0; p < players.size(); ++p) {
      if (f == frame && p == player) return shot + ball;
      shot += pinsOf(players[p].frames[f]).size();
    }
  }
  return shot;
}

// What one player's block must hold: the marks of each completed frame (two,
// three for the tenth) and the total under each, "" where none is due yet.
struct BoardEntry {
  std::string name;
  std::vector<std::string> marks;
  std::vector<std::string> totals;
};

struct Board {
  int game = 1;
  std::vector<BoardEntry> players;
  std::size_t current = 0;
};

inline std::string headerRow(int game) {
  return "| Lane: 1, Game: " + std::to_string(game) +
         " |__1__|__2__|__3__|__4__|__5__|__6__|__7__|__8__|__9__|__10__|";
}

inline const std::string kMarksGrid =
    "|                  |  |  |  |  |  |  |  |  |  |  |  |  |  |  |  |  |  |  |  |   |";
inline const std::string kTotalsGrid =
    "|                  |     |     |     |     |     |     |     |     |     |      |";
inline const std::string kSeparatorGrid =
    "|------------------|-----|-----|-----|-----|-----|-----|-----|-----|-----|------|";
inline const std::string kBottomGrid =
    "`------------------'-----'-----'-----'-----'-----'-----'-----'-----'-----'------'";
inline const std::string kTopGrid =
    " _______________________________________________________________________________";

struct Placed {
  int column;
  int row;
  std::string text;
};

// Every entry of the board with the cell it must start in.
inline std::vector<Placed> entriesOf(const BoardEntry& entry, int firstRow) {
  std::vector<Placed> placed;
  for (std::size_t i = 0; i < entry.marks.size(); ++i) {
    const int frameColumn = 6 * static_cast<int>(i);
    placed.push_back({21 + frameColumn, firstRow, entry.marks[i].substr(0, 1)});
    placed.push_back({23 + frameColumn, firstRow, entry.marks[i].substr(1, 1)});
    if (i == 9) placed.push_back({79, firstRow, entry.marks[i].substr(2, 1)});
  }
  placed.push_back({18 - static_cast<int>(entry.name.size()), firstRow + 1, entry.name});
  for (std::size_t i = 0; i < entry.totals.size(); ++i) {
    placed.push_back({21 + 6 * static_cast<int>(i), firstRow + 1, entry.totals[i]});
  }
  return placed;
}

inline std::uint16_t withForeground(std::uint16_t attributes, std::uint16_t foreground) {
  return static_cast<std::uint16_t>((attributes & kBackgroundMask) | foreground);
}

// The marks the scoreboard shows for the first `count` frames of a script:
// a strike of frames 1 to 9 keeps its second box "-", and so does the third
// box of a tenth frame of two balls.
inline std::vector<std::string> shownMarks(const PlayerScript& player, std::size_t count) {
  std::vector<std::string> marks;
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t boxes = i == 9 ? 3 : 2;
    marks.push_back(player.frames[i] + std::string(boxes - player.frames[i].size(), '-'));
  }
  return marks;
}

// The totals under frames whose final scores are given by hand; the last
// `pending` of them still wait for bonus balls and show nothing.
inline std::vector<std::string> totalsOf(const std::vector<int>& frameScores,
                                         std::size_t pending = 0) {
  std::vector<std::string> totals;
  int sum = 0;
  for (std::size_t i = 0; i < frameScores.size(); ++i) {
    if (i + pending >= frameScores.size()) {
      totals.emplace_back();
      continue;
    }
    sum += frameScores[i];
    totals.push_back(std::to_string(sum));
  }
  return totals;
}

// Checks rows 0 to 3n + 4 cell by cell, characters and colours: the grid, the
// entries in yellow for the current player only, and the turn line.
inline void expectBoard(const ScreenBuffer& screen, const Board& board,
                        std::uint16_t colours = kDefaultAttributes) {
  const int n = static_cast<int>(board.players.size());
  std::vector<std::string> rows{kTopGrid, headerRow(board.game)};
  std::vector<std::vector<bool>> yellow(static_cast<std::size_t>(3 * n + 5),
                                        std::vector<bool>(84, false));
  for (int p = 0; p < n; ++p) {
    rows.push_back(kMarksGrid);
    rows.push_back(kTotalsGrid);
    rows.push_back(p + 1 < n ? kSeparatorGrid : kBottomGrid);
  }
  rows.push_back("");
  rows.push_back(" Current player's turn: " + board.players[board.current].name);
  rows.push_back("");
  for (int p = 0; p < n; ++p) {
    for (const Placed& entry : entriesOf(board.players[static_cast<std::size_t>(p)], 2 + 3 * p)) {
      std::string& row = rows[static_cast<std::size_t>(entry.row)];
      row.replace(static_cast<std::size_t>(entry.column), entry.text.size(), entry.text);
      if (static_cast<std::size_t>(p) != board.current) continue;
      for (std::size_t c = 0; c < entry.text.size(); ++c) {
        yellow[static_cast<std::size_t>(entry.row)][static_cast<std::size_t>(entry.column) + c] =
            true;
      }
    }
  }

  std::vector<std::string> wrongColours;
  for (int row = 0; row < 3 * n + 5; ++row) {
    EXPECT_EQ(screen.trimmedRowText(row), rows[static_cast<std::size_t>(row)]) << "row " << row;
    for (int column = 0; column < screen.size().column && column < 84; ++column) {
      const std::uint16_t expected =
          yellow[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]
              ? withForeground(colours, kYellow)
              : colours;
      const Coord cell{static_cast<std::int16_t>(column), static_cast<std::int16_t>(row)};
      if (screen.cell(cell).attributes == expected) continue;
      wrongColours.push_back("column " + std::to_string(column) + ", row " + std::to_string(row) +
                             ": " + std::to_string(screen.cell(cell).attributes) + " instead of " +
                             std::to_string(expected));
    }
  }
  EXPECT_TRUE(wrongColours.empty()) << wrongColours.size() << " cells in the wrong colour, first "
                                    << (wrongColours.empty() ? "" : wrongColours.front());
}

// The ball question starts where the scoreboard left the cursor.
inline void expectBallQuestionOn(const ScreenBuffer& screen, int row) {
  EXPECT_EQ(screen.trimmedRowText(row), " How many pins were hit on this bowl?") << "row " << row;
  EXPECT_EQ(screen.cursor(), (Coord{38, static_cast<std::int16_t>(row)}));
}
