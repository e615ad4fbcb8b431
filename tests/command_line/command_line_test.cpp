/*
 * Checks how argument lists are read into a request, a complaint and option values, and how the
 * refusal and usage texts are worded. Most tests run a table of cases through read and compare the
 * fields of the result. Where the system's conventions matter, a test passes the fixed sets for
 * both systems, so that both are checked on whichever one runs the tests. The checks do not stop
 * at a failure, and since a table's cases share the same lines of code, each message adds the
 * arguments that tell the failed case.
 */
#include "command_line/command_line.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The arguments leave out the program's name, so an empty list is a plain start. The complaint is
// empty when the list is accepted.
struct ArgumentsCase {
  std::vector<const char*> arguments;
  CommandLineRequest request;
  std::string complaint;
};

// The two systems' conventions as their users know them.
constexpr SystemConventions kPosix{"Ctrl-D", "130", "man 6 tenvale", false};
constexpr SystemConventions kWindows{"Ctrl-Z then Enter", "0xC000013A",
                                     "tenvale.html, beside tenvale.exe", true};

// No null pointer ends the list, unlike the one main receives: the span's size is its only bound.
// Without a second argument the conventions are those of the system the test runs on.
CommandLine read(const std::vector<const char*>& arguments,
                 const SystemConventions& system = systemConventions()) {
  return readCommandLine(std::span<const char* const>(arguments.data(), arguments.size()), system);
}

// Each argument gets a blank before it, so the text can follow "arguments:" directly; an empty
// argument shows as a blank alone.
std::string shownArguments(const std::vector<const char*>& arguments) {
  std::string shown;
  for (const char* argument : arguments) shown += std::string(" ") + argument;
  return shown;
}

// The cases fix which word wins. Help beats the version in either order, an unknown option beats
// help even when it comes later, and of two unknown options the first is reported. Options match
// whole and in their exact case, so "--hel" and "--HELP" are unknown. After "--" even "--help" is
// an ordinary argument, while a lone "-" still counts as an option.
TEST(CommandLine, EachArgumentListAsksForWhatItSays) {
  const std::vector<ArgumentsCase> cases = {
      {{}, CommandLineRequest::Play, ""},
      {{"--help"}, CommandLineRequest::Help, ""},
      {{"-h"}, CommandLineRequest::Help, ""},
      {{"--version"}, CommandLineRequest::Version, ""},
      {{"--version", "--help"}, CommandLineRequest::Help, ""},
      {{"--help", "--version"}, CommandLineRequest::Help, ""},
      {{"--"}, CommandLineRequest::Play, ""},
      {{"--", "--help"}, CommandLineRequest::Refused, "unexpected argument '--help'"},
      {{"--bogus"}, CommandLineRequest::Refused, "unknown option '--bogus'"},
      {{"-x"}, CommandLineRequest::Refused, "unknown option '-x'"},
      {{"-"}, CommandLineRequest::Refused, "unknown option '-'"},
      {{"--hel"}, CommandLineRequest::Refused, "unknown option '--hel'"},
      {{"--HELP"}, CommandLineRequest::Refused, "unknown option '--HELP'"},
      {{"--help=yes"}, CommandLineRequest::Refused, "unknown option '--help=yes'"},
      {{"--help", "--bogus"}, CommandLineRequest::Refused, "unknown option '--bogus'"},
      {{"--bogus", "--other"}, CommandLineRequest::Refused, "unknown option '--bogus'"},
      {{"Ann"}, CommandLineRequest::Refused, "unexpected argument 'Ann'"},
      {{""}, CommandLineRequest::Refused, "unexpected argument ''"},
  };
  for (const ArgumentsCase& c : cases) {
    // None of these lists holds a word that the two systems read differently, so both must give
    // the same answer.
    for (const SystemConventions* system : {&kPosix, &kWindows}) {
      const CommandLine got = read(c.arguments, *system);
      EXPECT_EQ(got.request, c.request) << "arguments:" << shownArguments(c.arguments);
      EXPECT_EQ(got.complaint, c.complaint) << "arguments:" << shownArguments(c.arguments);
    }
  }
}

struct FileCase {
  std::vector<const char*> arguments;
  CommandLineRequest request;
  // The file of --sheet or of --standings, whichever was given. An empty name, as from "--sheet=",
  // is a path all the same and differs from none.
  std::optional<std::string> sheetPath;
  std::string complaint;
};

// The argument after the option is its file whatever it looks like, so "-odd.csv" is a name and
// "a=b.csv" is not split at its equals sign. A request for help or the version drops a file given
// before it. After "--" the word "--sheet" is itself the unexpected argument, reported before "a"
// is.
TEST(CommandLine, TheSheetOptionsTakeTheirFileAsTheNextArgumentOrAfterAnEqualsSign) {
  const std::vector<FileCase> cases = {
      {{"--sheet", "league.csv"}, CommandLineRequest::Play, "league.csv", ""},
      {{"--sheet=league.csv"}, CommandLineRequest::Play, "league.csv", ""},
      {{"--sheet", "-odd.csv"}, CommandLineRequest::Play, "-odd.csv", ""},
      {{"--sheet="}, CommandLineRequest::Play, "", ""},
      {{"--sheet", "a=b.csv"}, CommandLineRequest::Play, "a=b.csv", ""},
      {{"--standings", "league.csv"}, CommandLineRequest::Standings, "league.csv", ""},
      {{"--standings=league.csv"}, CommandLineRequest::Standings, "league.csv", ""},
      {{"--sheet", "x", "--help"}, CommandLineRequest::Help, std::nullopt, ""},
      {{"--standings", "x", "--version"}, CommandLineRequest::Version, std::nullopt, ""},
      {{"--sheet"}, CommandLineRequest::Refused, std::nullopt, "option '--sheet' needs a file"},
      {{"--standings"},
       CommandLineRequest::Refused,
       std::nullopt,
       "option '--standings' needs a file"},
      {{"--sheet", "a", "--sheet", "b"},
       CommandLineRequest::Refused,
       std::nullopt,
       "option '--sheet' given twice"},
      {{"--sheet", "a", "--standings", "b"},
       CommandLineRequest::Refused,
       std::nullopt,
       "--sheet and --standings do not go together"},
      {{"--sheet", "a", "extra"},
       CommandLineRequest::Refused,
       std::nullopt,
       "unexpected argument 'extra'"},
      {{"--", "--sheet", "a"},
       CommandLineRequest::Refused,
       std::nullopt,
       "unexpected argument '--sheet'"},
      {{"--sheets", "a"}, CommandLineRequest::Refused, std::nullopt, "unknown option '--sheets'"},
  };
  for (const FileCase& c : cases) {
    const CommandLine got = read(c.arguments);
    std::string shown;
    for (const char* argument : c.arguments) shown += std::string(" ") + argument;
    EXPECT_EQ(got.request, c.request) << "arguments:" << shown;
    // Compared for refusals too: a list refused at a later word must not keep the path read before
    // it, as with "--sheet a extra".
    EXPECT_EQ(got.sheetPath, c.sheetPath) << "arguments:" << shown;
    EXPECT_EQ(got.complaint, c.complaint) << "arguments:" << shown;
  }
}

struct LaneCase {
  std::vector<const char*> arguments;
  CommandLineRequest request;
  // Compared only when a game is to be played. In those cases 1 is also the lane when none is
  // given; in the others it merely fills the field.
  std::int32_t lane;
  std::string complaint;
};

// The cases take both ends of the range, 1 and 99, and their neighbours outside it, 0 and 100. A
// leading zero is allowed, so "07" is 7, but a sign, a blank or a trailing letter refuses the
// whole text. 99999999999 does not fit in 32 bits and must be refused, not wrapped to some lane.
// An empty value after the equals sign is a bad number, while no value at all has a complaint of
// its own.
TEST(CommandLine, TheLaneIsANumberFrom1To99AsTheNextArgumentOrAfterAnEqualsSign) {
  const std::vector<LaneCase> cases = {
      {{}, CommandLineRequest::Play, 1, ""},
      {{"--lane", "7"}, CommandLineRequest::Play, 7, ""},
      {{"--lane=7"}, CommandLineRequest::Play, 7, ""},
      {{"--lane", "1"}, CommandLineRequest::Play, 1, ""},
      {{"--lane", "99"}, CommandLineRequest::Play, 99, ""},
      {{"--lane", "07"}, CommandLineRequest::Play, 7, ""},
      {{"--sheet", "a.csv", "--lane", "12"}, CommandLineRequest::Play, 12, ""},
      {{"--lane=3", "--sheet=a.csv"}, CommandLineRequest::Play, 3, ""},
      {{"--lane", "0"},
       CommandLineRequest::Refused,
       1,
       "the lane '0' is not a number from 1 to 99"},
      {{"--lane", "100"},
       CommandLineRequest::Refused,
       1,
       "the lane '100' is not a number from 1 to 99"},
      {{"--lane", "-3"},
       CommandLineRequest::Refused,
       1,
       "the lane '-3' is not a number from 1 to 99"},
      {{"--lane", "+3"},
       CommandLineRequest::Refused,
       1,
       "the lane '+3' is not a number from 1 to 99"},
      {{"--lane", " 3"},
       CommandLineRequest::Refused,
       1,
       "the lane ' 3' is not a number from 1 to 99"},
      {{"--lane", "3x"},
       CommandLineRequest::Refused,
       1,
       "the lane '3x' is not a number from 1 to 99"},
      {{"--lane="}, CommandLineRequest::Refused, 1, "the lane '' is not a number from 1 to 99"},
      {{"--lane", "99999999999"},
       CommandLineRequest::Refused,
       1,
       "the lane '99999999999' is not a number from 1 to 99"},
      {{"--lane"},
       CommandLineRequest::Refused,
       1,
       "option '--lane' needs a lane number from 1 to 99"},
      {{"--lane", "2", "--lane", "3"},
       CommandLineRequest::Refused,
       1,
       "option '--lane' given twice"},
      {{"--lane", "2", "--standings", "a.csv"},
       CommandLineRequest::Refused,
       1,
       "--lane and --standings do not go together"},
      {{"--lanes", "2"}, CommandLineRequest::Refused, 1, "unknown option '--lanes'"},
      {{"--lane", "2", "--help"}, CommandLineRequest::Help, 1, ""},
  };
  for (const LaneCase& c : cases) {
    const CommandLine got = read(c.arguments);
    EXPECT_EQ(got.request, c.request) << "arguments:" << shownArguments(c.arguments);
    // A refusal, help or the version starts no game, so what the lane holds then is left open.
    if (c.request == CommandLineRequest::Play) {
      EXPECT_EQ(got.lane, c.lane) << "arguments:" << shownArguments(c.arguments);
    }
    EXPECT_EQ(got.complaint, c.complaint) << "arguments:" << shownArguments(c.arguments);
  }
}

// The league file may go with a sheet, with the standings or alone, in either order with the other
// option. It follows the same rule for its value: in "--league --sheet" the second word is the
// file's name, so no sheet is asked for.
TEST(CommandLine, TheLeagueFileGoesWithAGameOrTheStandings) {
  const struct {
    std::vector<const char*> arguments;
    CommandLineRequest request;
    std::optional<std::string> sheetPath;
    std::optional<std::string> leaguePath;
    std::string complaint;
  } cases[] = {
      {{"--league", "l.toml"}, CommandLineRequest::Play, std::nullopt, "l.toml", ""},
      {{"--league=l.toml"}, CommandLineRequest::Play, std::nullopt, "l.toml", ""},
      {{"--league", "l.toml", "--sheet", "a.csv"}, CommandLineRequest::Play, "a.csv", "l.toml", ""},
      {{"--sheet=a.csv", "--league=-l.toml"}, CommandLineRequest::Play, "a.csv", "-l.toml", ""},
      {{"--standings", "a.csv", "--league", "l.toml"},
       CommandLineRequest::Standings,
       "a.csv",
       "l.toml",
       ""},
      {{"--league", "--sheet"}, CommandLineRequest::Play, std::nullopt, "--sheet", ""},
      {{"--league"},
       CommandLineRequest::Refused,
       std::nullopt,
       std::nullopt,
       "option '--league' needs a file"},
      {{"--league", "a", "--league", "b"},
       CommandLineRequest::Refused,
       std::nullopt,
       std::nullopt,
       "option '--league' given twice"},
      {{"--leagues", "a"},
       CommandLineRequest::Refused,
       std::nullopt,
       std::nullopt,
       "unknown option '--leagues'"},
  };
  for (const auto& c : cases) {
    const CommandLine got = read(c.arguments);
    const std::string shown = shownArguments(c.arguments);
    EXPECT_EQ(got.request, c.request) << "arguments:" << shown;
    EXPECT_EQ(got.complaint, c.complaint) << "arguments:" << shown;
    // Unlike the test of the sheet options, this one leaves the paths of a refused list unchecked;
    // the empty ones in those rows are only placeholders.
    if (c.request != CommandLineRequest::Refused) {
      EXPECT_EQ(got.sheetPath, c.sheetPath) << "arguments:" << shown;
      EXPECT_EQ(got.leaguePath, c.leaguePath) << "arguments:" << shown;
    }
  }
}

// Where it is accepted, "/?" ranks as the other words for help do: it beats the version, loses to
// an unknown option and means nothing special after "--". It must match whole, and since "/h" and
// "/?/" begin with no dash, they are refused as arguments, not as options.
TEST(CommandLine, SlashQuestionMarkIsTheHelpOnlyWhereTheSystemTakesItSo) {
  const std::vector<ArgumentsCase> onWindows = {
      {{"/?"}, CommandLineRequest::Help, ""},
      {{"--version", "/?"}, CommandLineRequest::Help, ""},
      {{"/?", "--bogus"}, CommandLineRequest::Refused, "unknown option '--bogus'"},
      {{"--", "/?"}, CommandLineRequest::Refused, "unexpected argument '/?'"},
      {{"/h"}, CommandLineRequest::Refused, "unexpected argument '/h'"},
      {{"/?/"}, CommandLineRequest::Refused, "unexpected argument '/?/'"},
  };
  for (const ArgumentsCase& c : onWindows) {
    const CommandLine got = read(c.arguments, kWindows);
    EXPECT_EQ(got.request, c.request) << "arguments:" << shownArguments(c.arguments);
    EXPECT_EQ(got.complaint, c.complaint) << "arguments:" << shownArguments(c.arguments);
  }
  // The same word under the other conventions is an ordinary argument, and a game takes none.
  const CommandLine onPosix = read({"/?"}, kPosix);
  EXPECT_EQ(onPosix.request, CommandLineRequest::Refused);
  EXPECT_EQ(onPosix.complaint, "unexpected argument '/?'");
}

TEST(CommandLine, AComplaintShowsNoByteThatATerminalWouldTakeAsAControl) {
  // The literal is broken after \x9b because a hexadecimal escape takes in every hexadecimal digit
  // that follows: the 2 of "2J" would otherwise become part of it. Adjacent literals are joined
  // again, so the argument is one string.
  const CommandLine got =
      read({"--\x1b]0;owned\x07\x9b"
            "2J\xc3\xa9"});
  // The doubled backslashes stand for single ones in the complaint, which spells the bytes out. C3
  // A9 is a well-formed letter in UTF-8, yet it is expected as escapes too, while the printable
  // ASCII between the controls stays as it was.
  EXPECT_EQ(got.complaint, "unknown option '--\\x1B]0;owned\\x07\\x9B2J\\xC3\\xA9'");
}

// The program's name comes in with the refusal and is no part of the complaint. Both lines carry
// their line ends, so the text can be written out as it is.
TEST(CommandLine, TheRefusalIsTheComplaintThenTheHint) {
  EXPECT_EQ(refusalText(read({"--bogus"})),
            "tenvale: unknown option '--bogus'\nTry 'tenvale --help' for more information.\n");
}

TEST(CommandLine, TheUsageNamesEveryWordAQuestionTakesAndTheManual) {
  // The running system's own conventions are checked beside the two fixed sets, in case they
  // differ from both.
  for (const SystemConventions* system : {&kPosix, &kWindows, &systemConventions()}) {
    const std::string usage = usageText(*system);
    // A backward search from position 0 can match only at the very start, so this tests what the
    // text begins with.
    EXPECT_EQ(usage.rfind("Usage: tenvale ", 0), 0u);
    // The blanks around the short marks keep a letter inside some longer word from passing for
    // them. The last three words come from the conventions themselves, so each system's usage must
    // hold its own keys, status and manual.
    for (const std::string_view word :
         {std::string_view("1 to 6"), std::string_view("0 to 10"), std::string_view("undo"),
          std::string_view("yes"), std::string_view("same"), std::string_view("foul"),
          std::string_view("  x "), std::string_view("  / "), std::string_view("  - "),
          std::string_view("score"), std::string_view(" F "), std::string_view("Ctrl-C"),
          std::string_view("--help"), std::string_view("--version"),
          std::string_view("--sheet=FILE"), system->endOfInputKeys, system->interruptedStatus,
          system->manual}) {
      EXPECT_NE(usage.find(word), std::string::npos) << word;
    }
    std::size_t start = 0;
    while (start < usage.size()) {
      const std::size_t end = usage.find('\n', start);
      // The length leaves out the line end, so a line of exactly 80 bytes still passes.
      EXPECT_LE(end - start, 80u) << usage.substr(start, end - start);
      start = end + 1;
    }
  }
}

// The lines that differ between the systems, each as its users read it.
TEST(CommandLine, TheUsageSaysEachSystemsKeysStatusAndManual) {
  const std::string posix = usageText(kPosix);
  // The line ends inside each piece are part of the check: they fix where the sentence wraps, that
  // a blank line follows it and that an option's line holds nothing more.
  for (const char* line :
       {"\nCtrl-C quits at once (exit status 130); Ctrl-D ends the input, and the balls\n"
        "still to come count as 0 pins.\n\n",
        "\n  -h, --help            show this help and exit\n", "\nThe manual: man 6 tenvale\n"}) {
    EXPECT_NE(posix.find(line), std::string::npos) << line;
  }
  const std::string windows = usageText(kWindows);
  // The longer status and key names move the wrap, so the sentence breaks after "ends the" here
  // and after "the balls" in the other text.
  for (const char* line :
       {"\nCtrl-C quits at once (exit status 0xC000013A); Ctrl-Z then Enter ends the\n"
        "input, and the balls still to come count as 0 pins.\n\n",
        "\n  -h, --help, /?        show this help and exit\n",
        "\nThe manual: tenvale.html, beside tenvale.exe\n"}) {
    EXPECT_NE(windows.find(line), std::string::npos) << line;
  }
  // A system that refuses the word must not offer it anywhere in its usage.
  EXPECT_EQ(posix.find("/?"), std::string::npos);
}

}  // namespace
