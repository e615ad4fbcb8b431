/*
 * Hands league-file texts to readLeagueText and checks what it makes of the teams: their names and
 * rosters, the match rules around them, and the refusals for what it does not take. A reading
 * carries a league or the refusal that explains its absence, so the tests look at the league
 * before anything inside it. No file is opened here; the path goes along only to be named in the
 * refusals.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "league/league_file.h"

namespace {

const std::string kPath = "tuesday.toml";

TEST(LeagueFileTeams, AWholeFileGivesTheTeamsAndHowTheyMeet) {
  const LeagueReading reading = readLeagueText(R"(name = "Tuesday Mixed"
games = 4
team_size = 3
[points]
game = 2
series = 3
[scores]
absent = 15
vacancy = 110
[[team]]
name = "Tigers"
bowlers = ["Ann", "Bob", "Cyd"]
[[team]]
name = "Lions"
bowlers = ["Dee", "Eve"]
)",
                                               kPath);
  ASSERT_TRUE(reading.league) << reading.refusal;
  // In order: games, places, points a game, points for the series, pins off an absent average,
  // score of a vacancy. Five of them differ from what left-out keys give (3, 1, 1, 10 and 120), so
  // a key that was not read would show; the places are 3 either way, as the largest roster has
  // three.
  EXPECT_EQ(reading.league->match, (MatchRules{4, 3, 2, 3, 15, 110}));
  // Vectors compare in order, so the teams and each roster must come back as the file lists them.
  const std::vector<Team> teams = {{"Tigers", {"Ann", "Bob", "Cyd"}}, {"Lions", {"Dee", "Eve"}}};
  EXPECT_EQ(reading.league->teams, teams);
}

TEST(LeagueFileTeams, LeftOutKeysTakeTheirUsualValues) {
  const LeagueReading reading = readLeagueText(
      "name = \"T\"\n[[team]]\nname = \"Tigers\"\nbowlers = [\"Ann\", \"Bob\"]\n"
      "[[team]]\nname = \"Lions\"\nbowlers = [\"Dee\"]\n",
      kPath);
  ASSERT_TRUE(reading.league) << reading.refusal;
  // Three games, a point each and one for the series, 10 off an absent
  // average, 120 for a vacancy; the largest roster gives the places.
  EXPECT_EQ(reading.league->match, (MatchRules{3, 2, 1, 1, 10, 120}));
  // Without teams, a league of bowlers alone.
  const LeagueReading bowlers = readLeagueText("name = \"T\"\n", kPath);
  ASSERT_TRUE(bowlers.league);
  EXPECT_TRUE(bowlers.league->teams.empty());
}

TEST(LeagueFileTeams, ABadTeamIsRefusedWithItsLineAndKey) {
  const std::string prefix = "tenvale: the league file 'tuesday.toml', ";
  const std::string tigers = "[[team]]\nname = \"Tigers\"\nbowlers = [\"Ann\", \"Bob\"]\n";
  const struct {
    std::string text;
    std::string refusal;  // after the prefix
  } cases[] = {
      {"name = \"T\"\n" + tigers + "[[team]]\nname = \"Lions\"\nbowlers = [\"Dee\", \"Bob\"]\n",
       "line 7, key 'team.bowlers': 'Bob' is on two teams, 'Tigers' and 'Lions'\n"},
      {"name = \"T\"\n" + tigers + "[[team]]\nname = \"Tigers\"\nbowlers = [\"Dee\"]\n",
       "line 6, key 'team.name': 'Tigers' is named twice\n"},
      {"name = \"T\"\nteam_size = 1\n" + tigers,
       "line 5, key 'team.bowlers': 'Tigers' has 2 bowlers, more than team_size 1\n"},
      {"name = \"T\"\n" + tigers + "captain = \"Ann\"\n",
       "line 5, key 'team.captain': not a key a league has\n"},
      {"name = \"T\"\n[[team]]\nname = \"Tigers\"\n", "line 2, key 'team.bowlers': missing\n"},
      {"name = \"T\"\n[[team]]\nname = \"Big Cats\"\nbowlers = []\n",
       "line 3, key 'team.name': 'Big Cats' is not one word\n"},
      {"name = \"T\"\n[[team]]\nname = \"Thirteen_Cats\"\nbowlers = []\n",
       "line 3, key 'team.name': 'Thirteen_Cats' is not 3 to 12 columns wide\n"},
      {"name = \"T\"\n[[team]]\nname = \"Cats,Dogs\"\nbowlers = []\n",
       "line 3, key 'team.name': 'Cats,Dogs' has a comma\n"},
      {"name = \"T\"\n[[team]]\nname = \"Tigers\"\nbowlers = [\"Al\"]\n",
       "line 4, key 'team.bowlers': 'Al' is not 3 to 16 columns wide\n"},
      {"name = \"T\"\n[[team]]\nname = \"Tigers\"\nbowlers = [\"Ann\", \"Ann\"]\n",
       "line 4, key 'team.bowlers': 'Ann' is on the team twice\n"},
      {"name = \"T\"\n[[team]]\nname = \"Tigers\"\nbowlers = \"Ann\"\n",
       "line 4, key 'team.bowlers': not an array of names\n"},
      {"name = \"T\"\nteam = 3\n", "line 2, key 'team': not an array of tables ([[team]])\n"},
      {"name = \"T\"\nteam_size = 7\n", "line 2, key 'team_size': 7 is not from 1 to 6\n"},
      {"name = \"T\"\ngames = 0\n", "line 2, key 'games': 0 is not from 1 to 9\n"},
      {"name = \"T\"\n[points]\ngame = 10\n", "line 3, key 'points.game': 10 is not from 0 to 9\n"},
      {"name = \"T\"\n[points]\nmatch = 1\n",
       "line 3, key 'points.match': not a key a league has\n"},
      {"name = \"T\"\n[scores]\nvacancy = 301\n",
       "line 3, key 'scores.vacancy': 301 is not from 0 to 300\n"},
      {"name = \"T\"\n[scores]\nabsent = \"10%\"\n",
       "line 3, key 'scores.absent': not a whole number\n"},
      // The bytes of a name reach the terminal escaped.
      {"name = \"T\"\n[[team]]\nname = \"Ti\\u001b gers\"\nbowlers = []\n",
       "line 3, key 'team.name': 'Ti\\x1B gers' is not one word\n"},
  };
  for (const auto& example : cases) {
    const LeagueReading reading = readLeagueText(example.text, kPath);
    EXPECT_FALSE(reading.league) << example.text;
    // The refusal is compared whole, its closing line break included.
    EXPECT_EQ(reading.refusal, prefix + example.refusal) << example.text;
  }
}

}  // namespace
