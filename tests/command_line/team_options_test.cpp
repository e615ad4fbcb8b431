/*
 * Feeds a table of argument lists to readCommandLine and checks what comes back. A row with an
 * empty complaint must be read as a Play request holding its two teams and the lane's team, if one
 * is given. Each other row must be Refused with exactly the complaint it lists.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "command_line/command_line.h"

namespace {

using Teams = std::pair<std::string, std::string>;

TEST(TeamOptions, EachArgumentListGivesTheMatchOrItsComplaint) {
  const struct {
    std::vector<std::string> arguments;
    std::optional<Teams> teams;
    std::optional<std::string> laneTeam;
    // Compared in full, so a changed wording breaks its row. A control byte in a team name is
    // expected escaped: the single byte 0x1B comes out as the four characters \x1B.
    std::string complaint;
  } cases[] = {
      {{"--teams", "Tigers,Lions"}, Teams{"Tigers", "Lions"}, std::nullopt, ""},
      {{"--teams=Tigers,Lions", "--team=Lions", "--lane", "2"},
       Teams{"Tigers", "Lions"},
       "Lions",
       ""},
      {{"--team", "Tigers", "--teams", "Tigers,Lions"}, Teams{"Tigers", "Lions"}, "Tigers", ""},
      {{"--teams", "Tigers"}, {}, {}, "the teams 'Tigers' are not two, as Tigers,Lions"},
      {{"--teams", "Tigers,"}, {}, {}, "the teams 'Tigers,' are not two, as Tigers,Lions"},
      {{"--teams", "A,B,C"}, {}, {}, "the teams 'A,B,C' are not two, as Tigers,Lions"},
      {{"--teams", "Cats,Cats"}, {}, {}, "the teams 'Cats,Cats' are one team twice"},
      {{"--teams"}, {}, {}, "option '--teams' needs two teams, as Tigers,Lions"},
      {{"--teams", "A,B", "--teams", "A,B"}, {}, {}, "option '--teams' given twice"},
      {{"--team", "Tigers"},
       {},
       {},
       "--team needs --teams: the match, and of its teams the one this lane bowls"},
      {{"--teams", "Tigers,Lions", "--team", "Bears"},
       {},
       {},
       "the team 'Bears' is not one of --teams"},
      {{"--teams", "Ti\x1b,Lions", "--team", "\x1b"},
       {},
       {},
       "the team '\\x1B' is not one of --teams"},
      {{"--standings", "s.csv", "--teams", "A,B"},
       {},
       {},
       "--teams and --standings do not go together"},
  };
  for (const auto& example : cases) {
    const CommandLine line = readCommandLine(example.arguments);
    // Several rows begin with "--teams", so the trace narrows a failure down without naming one
    // row. front() needs a non-empty argument list.
    SCOPED_TRACE(example.arguments.front());
    EXPECT_EQ(line.complaint, example.complaint);
    if (!example.complaint.empty()) {
      EXPECT_EQ(line.request, CommandLineRequest::Refused);
      // A refused row makes no claim about teams or laneTeam.
      continue;
    }
    EXPECT_EQ(line.request, CommandLineRequest::Play);
    EXPECT_EQ(line.teams, example.teams);
    EXPECT_EQ(line.laneTeam, example.laneTeam);
  }
}

}  // namespace
