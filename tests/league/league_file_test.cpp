/*
 * Checks how a league file's text becomes a League, and how a text that is none is refused. Most
 * tests go through read, which hands a text to readLeagueText; the last two go through
 * readLeagueFile, once with a path that cannot be opened and once with a real file in the
 * temporary directory. Accepted texts are compared with a League written out by hand, refused ones
 * with the message, which names the file, the line and, once the text has parsed as TOML, the key.
 */
#include "league/league_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace std::literals;

// Only a label for the refusals; no test opens a file of this name.
const std::string kPath = "tuesday.toml";

LeagueReading read(const std::string& text) {
  return readLeagueText(text, kPath);
}

TEST(LeagueFile, AWholeFileGivesEveryKey) {
  const LeagueReading reading = read(R"(name = "Tuesday Mixed"
[handicap]
basis = 220          # pins
percent = 90
max = 80
negative = true
[averages]
established_after = 6
[[bowler]]
name = "Ann"
average = 152
[[bowler]]
name = "Bob"
)");
  // The league is optional and is dereferenced below, so the test has to stop here when there is
  // none; the refusal then tells why.
  ASSERT_TRUE(reading.league) << reading.refusal;
  EXPECT_EQ(reading.refusal, "");
  // Four members are given: the name, the handicap rule, the games that establish an average, and
  // the bowlers. The others, such as the match rules and the teams, keep their defaults. Bob has
  // no average in the file, which is an empty optional and not 0.
  const League expected{
      "Tuesday Mixed", HandicapRule{220, 90, 80, true}, 6, {{"Ann", 152}, {"Bob", std::nullopt}}};
  EXPECT_EQ(*reading.league, expected);
}

TEST(LeagueFile, LeftOutTablesAndKeysTakeTheirUsualValues) {
  // The expected 3 in each league is the number of games that establish an average when [averages]
  // is left out.
  const struct {
    const char* text;
    League league;
  } cases[] = {
      // No [handicap]: a scratch league.
      {"name = \"Scratch\"\n", {"Scratch", std::nullopt, 3, {}}},
      // 100 % where the league states none; no cap; no negative handicap.
      {"name = \"Even\"\n[handicap]\nbasis = 200\n",
       {"Even", HandicapRule{200, 100, std::nullopt, false}, 3, {}}},
      {"name = \"Inline\"\nhandicap = { basis = 210, percent = 80 }\nbowler = [{ name = \"Ann\" "
       "}]\n",
       {"Inline", HandicapRule{210, 80, std::nullopt, false}, 3, {{"Ann", std::nullopt}}}},
  };
  for (const auto& example : cases) {
    const LeagueReading reading = read(example.text);
    ASSERT_TRUE(reading.league) << example.text << reading.refusal;
    EXPECT_EQ(*reading.league, example.league) << example.text;
  }
}

TEST(LeagueFile, AFileThatIsNoLeagueIsRefusedWithItsLineAndKey) {
  const std::string prefix = "tenvale: the league file 'tuesday.toml', ";
  // A refusal that stops at "not TOML: " is matched only as a beginning, since the parser's own
  // words follow it; the others must match to the last character.
  const struct {
    const char* text;
    const char* refusal;  // after the prefix
  } cases[] = {
      {"name = \"A\n", "line 1: not TOML: "},
      {"name = \"Tuesday\"\n[handicap]\nbasis = 220\nbasis = 210\n", "line 4: not TOML: "},
      {"", "line 1, key 'name': missing\n"},
      {"name = 7\n", "line 1, key 'name': not a string\n"},
      {"name = \"\"\n", "line 1, key 'name': empty\n"},
      {"name = \"T\"\n\n[handicap]\npercent = 90\n", "line 3, key 'handicap.basis': missing\n"},
      {"name = \"T\"\n[handicap]\nbasis = 220\npercent = 101\n",
       "line 4, key 'handicap.percent': 101 is not from 0 to 100\n"},
      {"name = \"T\"\n[handicap]\nbasis = 220\npercent = -1\n",
       "line 4, key 'handicap.percent': -1 is not from 0 to 100\n"},
      {"name = \"T\"\n[handicap]\nbasis = 220\npercent = 90.5\n",
       "line 4, key 'handicap.percent': not a whole number\n"},
      {"name = \"T\"\n[handicap]\nbasis = \"220\"\n",
       "line 3, key 'handicap.basis': not a whole number\n"},
      {"name = \"T\"\n[handicap]\nbasis = 220\nmax = 301\n",
       "line 4, key 'handicap.max': 301 is not from 0 to 300\n"},
      {"name = \"T\"\n[handicap]\nbasis = 220\nnegative = 1\n",
       "line 4, key 'handicap.negative': not true or false\n"},
      {"name = \"T\"\nhandicap = 5\n", "line 2, key 'handicap': not a table\n"},
      {"name = \"T\"\n[handicap]\nbasis = 220\nbase = 200\n",
       "line 4, key 'handicap.base': not a key a league has\n"},
      {"name = \"T\"\ncolour = \"red\"\n", "line 2, key 'colour': not a key a league has\n"},
      {"name = \"T\"\n[averages]\n", "line 2, key 'averages.established_after': missing\n"},
      {"name = \"T\"\n[averages]\nestablished_after = -3\n",
       "line 3, key 'averages.established_after': -3 is not from 0 to 10000\n"},
      {"name = \"T\"\n[[bowler]]\naverage = 150\n", "line 2, key 'bowler.name': missing\n"},
      {"name = \"T\"\n[[bowler]]\nname = \"Al\"\n",
       "line 3, key 'bowler.name': 'Al' is not 3 to 16 columns wide\n"},
      {"name = \"T\"\n[[bowler]]\nname = \"Seventeen-columns\"\n",
       "line 3, key 'bowler.name': 'Seventeen-columns' is not 3 to 16 columns wide\n"},
      {"name = \"T\"\n[[bowler]]\nname = \"Ann Lee\"\n",
       "line 3, key 'bowler.name': 'Ann Lee' is not one word\n"},
      {"name = \"T\"\n[[bowler]]\nname = \"Ann\"\n[[bowler]]\nname = \"Ann\"\n",
       "line 5, key 'bowler.name': 'Ann' is named twice\n"},
      {"name = \"T\"\n[[bowler]]\nname = \"Ann\"\naverage = 301\n",
       "line 4, key 'bowler.average': 301 is not from 0 to 300\n"},
      {"name = \"T\"\n[[bowler]]\nname = \"Ann\"\nhand = \"left\"\n",
       "line 4, key 'bowler.hand': not a key a league has\n"},
      {"name = \"T\"\n[bowler]\nname = \"Ann\"\n",
       "line 2, key 'bowler': not an array of tables ([[bowler]])\n"},
      // Of several faults the one first in the file, whatever the keys' order.
      {"zebra = 1\nname = 5\n", "line 1, key 'zebra': not a key a league has\n"},
      // The file's bytes never reach the terminal as controls.
      {"name = \"T\"\n\"\\u001b[2J\" = 1\n", "line 2, key '\\x1B[2J': not a key a league has\n"},
      {"name = \"T\"\n[[bowler]]\nname = \"\\u001b[31mAnn\\u0007\"\naverage = 1.5\n",
       "line 4, key 'bowler.average': not a whole number\n"},
  };
  for (const auto& example : cases) {
    const LeagueReading reading = read(example.text);
    EXPECT_FALSE(reading.league) << example.text;
    const std::string expected = prefix + example.refusal;
    // The parser's wording is left open, but not its shape: the message must end in a line break,
    // and the first line break found must be that last character, so the refusal stays a single
    // line.
    if (expected.ends_with("not TOML: ")) {
      EXPECT_TRUE(reading.refusal.starts_with(expected)) << reading.refusal;
      EXPECT_TRUE(reading.refusal.ends_with("\n")) << reading.refusal;
      EXPECT_EQ(reading.refusal.find('\n'), reading.refusal.size() - 1) << reading.refusal;
    } else {
      EXPECT_EQ(reading.refusal, expected) << example.text;
    }
  }
}

// Letters outside ASCII stand in strings and comments; elsewhere they are no
// TOML, wherever a token may end (toml++'s whitespace test for letters such
// as these is the one its sanitizer note in CMakeLists.txt is about).
TEST(LeagueFile, LettersOutsideAsciiAreTakenInStringsAndCommentsAndRefusedElsewhere) {
  // The text is a string_view because one case holds a zero byte: its sv literal keeps all three
  // bytes, where a plain C string would end after two. In the second case the backslash at the
  // line's end makes TOML drop the line break and the three spaces after it, so the letters follow
  // the "a" directly.
  const struct {
    std::string_view text;
    const char* name;  // of the league read; null: refused as no TOML
  } cases[] = {
      {"name = \"Zo\xC3\xAB\" # caf\xC3\xA9 \xCE\x9B\n", "Zo\xC3\xAB"},
      {"name = \"\"\"a\\\n   \xC3\xA9\xCE\x9B\"\"\"\n", "a\xC3\xA9\xCE\x9B"},
      {"name = \"\xE2\xB4\x80\xEF\xBC\x81\"\n", "\xE2\xB4\x80\xEF\xBC\x81"},
      {"\xCE\x9B = 1\n", nullptr},
      {"\xCE\x9B\0"sv, nullptr},
      {"name = \"T\"\xC3\xA9\n", nullptr},
      {"name = \"T\" \xE2\xB4\x80\n", nullptr},
      {"name = \"T\"\xEF\xBC\x81\n", nullptr},
      {"name = \"T\"\n[handicap]\nbasis = 220\xD0\x96\n", nullptr},
  };
  for (const auto& example : cases) {
    // Built from the view and its length, so the zero byte reaches the parser.
    const LeagueReading reading = read(std::string(example.text));
    if (example.name == nullptr) {
      EXPECT_FALSE(reading.league) << example.text;
      // Searched for rather than compared, as neither the line nor the parser's words are pinned
      // here. The colon right before "not TOML" means that a line is named but no key.
      EXPECT_NE(reading.refusal.find(": not TOML: "), std::string::npos) << reading.refusal;
    } else {
      ASSERT_TRUE(reading.league) << example.text << reading.refusal;
      EXPECT_EQ(reading.league->name, example.name);
    }
  }
}

TEST(LeagueFile, AFileThatCannotBeReadIsNamedEscaped) {
  // The path holds a real escape character, while the refusal must show it as the four visible
  // characters \x1B. Nothing was read, so no line or key is named, and the system's own reason
  // closes the message.
  const LeagueReading reading = readLeagueFile("/nonexistent/\x1b[2Jleague.toml");
  EXPECT_FALSE(reading.league);
  EXPECT_EQ(reading.refusal,
            "tenvale: the league file '/nonexistent/\\x1B[2Jleague.toml' cannot be read: No such "
            "file or directory\n");
}

TEST(LeagueFile, AFileOnDiskIsReadAsItsText) {
  const std::string path = testing::TempDir() + "league_file_test.toml";
  // Binary mode, so that the line breaks reach the disk as written on any platform.
  std::FILE* file = std::fopen(path.c_str(), "wb");
  ASSERT_NE(file, nullptr);
  std::fputs("name = \"Disk\"\n[[bowler]]\nname = \"Cyd\"\naverage = 170\n", file);
  // Closing flushes the buffered text; read before this, the file could still be empty.
  std::fclose(file);
  const LeagueReading reading = readLeagueFile(path);
  // Removed before the checks, so a failed one does not leave the file behind.
  std::remove(path.c_str());
  ASSERT_TRUE(reading.league) << reading.refusal;
  EXPECT_EQ(reading.league->bowlers, (std::vector<LeagueBowler>{{"Cyd", 170}}));
}

}  // namespace
