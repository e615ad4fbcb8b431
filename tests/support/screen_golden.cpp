/*
 * Turns a screen buffer into plain text and holds that text against a stored file. One walk over
 * the cells fills two streams, characters and colour symbols, and gathers the colour legend on the
 * way; the parts are joined afterwards. The comparison works on the finished text, so a change to
 * the layout here makes the stored files differ.
 */
#include "support/screen_golden.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string_view>
#include <vector>

namespace {

constexpr std::array<const char*, 16> kColourNames = {
    "black",     "blue",          "green",     "cyan",       "red",         "magenta",
    "brown",     "light grey",    "dark grey", "light blue", "light green", "light cyan",
    "light red", "light magenta", "yellow",    "white"};
// '.' for the colour of the top-left cell, letters for the others as they appear.
constexpr std::string_view kSymbols = ".abcdefghijklmnopqrstuvwxyz";

// The low four bits pick the foreground and the next four the background: 0x1E gives "1E yellow on
// blue".
std::string describe(std::uint16_t attributes) {
  char hex[8];
  std::snprintf(hex, sizeof hex, "%02X", attributes & 0xFF);
  return std::string(hex) + " " + kColourNames[attributes & 0x0F] + " on " +
         kColourNames[(attributes >> 4) & 0x0F];
}

std::string withoutTrailing(std::string text, char blank) {
  // For text that is all blank the search gives npos, and npos + 1 wraps to 0, so the whole string
  // is erased.
  text.erase(text.find_last_not_of(blank) + 1);
  return text;
}

// The row's number, then its cells up to the last that is not `blank`.
std::string numberedRow(int row, const std::string& cells, char blank) {
  char label[8];
  // Up to row 999 the label takes four characters, and the space after it makes five: the indent
  // of the column ruler.
  std::snprintf(label, sizeof label, "%3d:", row);
  const std::string shown = withoutTrailing(cells, blank);
  return shown.empty() ? label : label + (" " + shown);
}

// Two lines of column numbers, tens above units, in line with the cells.
std::string columnRuler(int columns) {
  std::string tens(5, ' ');
  std::string units(5, ' ');
  for (int column = 0; column < columns; ++column) {
    // The tens digit stands above columns 0, 10, 20 and so on; the last % 10 keeps it to one
    // character, so column 120 shows 2.
    tens += column % 10 == 0 ? static_cast<char>('0' + column / 10 % 10) : ' ';
    units += static_cast<char>('0' + column % 10);
  }
  return withoutTrailing(tens, ' ') + '\n' + units + '\n';
}

}  // namespace

std::string goldenText(const ScreenBuffer& screen) {
  const Coord size = screen.size();
  std::vector<std::uint16_t> legend;
  auto symbolOf = [&legend](std::uint16_t attributes) {
    for (std::size_t i = 0; i < legend.size(); ++i) {
      if (legend[i] == attributes) return kSymbols[i];
    }
    legend.push_back(attributes);
    return legend.size() <= kSymbols.size() ? kSymbols[legend.size() - 1] : '?';
  };

  // The legend is complete only after the last cell, yet is printed above the rows, so the rows
  // wait in streams of their own.
  std::ostringstream text;
  std::ostringstream colours;
  for (int row = 0; row < size.row; ++row) {
    std::string symbols;
    for (int column = 0; column < size.column; ++column) {
      symbols +=
          symbolOf(screen.cell({static_cast<std::int16_t>(column), static_cast<std::int16_t>(row)})
                       .attributes);
    }
    text << numberedRow(row, screen.rowText(row), ' ') << '\n';
    colours << numberedRow(row, symbols, kSymbols.front()) << '\n';
  }

  std::ostringstream out;
  out << "screen " << size.column << " x " << size.row << ", cursor at column "
      << screen.cursor().column << ", row " << screen.cursor().row << '\n';
  for (std::size_t i = 0; i < legend.size() && i < kSymbols.size(); ++i) {
    out << "colour " << kSymbols[i] << " = " << describe(legend[i]) << '\n';
  }
  const std::string ruler = columnRuler(size.column);
  out << "text\n" << ruler << text.str() << "colours\n" << ruler << colours.str();
  return out.str();
}

::testing::AssertionResult matchesGolden(const ScreenBuffer& screen, const std::string& fileName) {
  const std::string actual = goldenText(screen);
  const std::string path = std::string(TENVALE_TEST_DATA) + "/" + fileName;
  // The variable's presence is what counts, even with an empty value. This path returns before the
  // stored file is read, so nothing is compared.
  if (std::getenv("TENVALE_UPDATE_GOLDEN") != nullptr) {
    std::ofstream(path, std::ios::binary) << actual;
    return ::testing::AssertionSuccess();
  }
  std::ifstream file(path, std::ios::binary);
  std::ostringstream expected;
  expected << file.rdbuf();
  // Reading through rdbuf leaves the state of `file` alone, so this tells a file that could not be
  // opened from an empty one.
  if (file && expected.str() == actual) return ::testing::AssertionSuccess();

  std::ofstream(fileName + ".actual", std::ios::binary) << actual;
  ::testing::AssertionResult failure = ::testing::AssertionFailure();
  failure << (file ? "the screen differs from " : "no golden file at ") << path
          << "; what was shown is in " << fileName << ".actual\n";
  std::istringstream wanted(expected.str());
  std::istringstream shown(actual);
  std::string wantedLine;
  std::string shownLine;
  for (int line = 1; file && std::getline(shown, shownLine); ++line) {
    if (!std::getline(wanted, wantedLine)) wantedLine = "(nothing)";
    if (wantedLine == shownLine) continue;
    failure << "first difference on line " << line << ":\n  expected: " << wantedLine
            << "\n  shown:    " << shownLine << '\n';
    break;
  }
  return failure;
}
