#include "command_line/command_line.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

struct ArgumentsCase {
  std::vector<const char*> arguments;
  CommandLineRequest request;
  std::string complaint;
};

CommandLine read(const std::vector<const char*>& arguments) {
  return readCommandLine(std::span<const char* const>(arguments.data(), arguments.size()));
}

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
    const CommandLine got = read(c.arguments);
    std::string shown;
    for (const char* argument : c.arguments) shown += std::string(" ") + argument;
    EXPECT_EQ(got.request, c.request) << "arguments:" << shown;
    EXPECT_EQ(got.complaint, c.complaint) << "arguments:" << shown;
  }
}

struct FileCase {
  std::vector<const char*> arguments;
  CommandLineRequest request;
  std::optional<std::string> sheetPath;
  std::string complaint;
};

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
    EXPECT_EQ(got.sheetPath, c.sheetPath) << "arguments:" << shown;
    EXPECT_EQ(got.complaint, c.complaint) << "arguments:" << shown;
  }
}

TEST(CommandLine, AComplaintShowsNoByteThatATerminalWouldTakeAsAControl) {
  const CommandLine got =
      read({"--\x1b]0;owned\x07\x9b"
            "2J\xc3\xa9"});
  EXPECT_EQ(got.complaint, "unknown option '--\\x1B]0;owned\\x07\\x9B2J\\xC3\\xA9'");
}

TEST(CommandLine, TheRefusalIsTheComplaintThenTheHint) {
  EXPECT_EQ(refusalText(read({"--bogus"})),
            "tenvale: unknown option '--bogus'\nTry 'tenvale --help' for more information.\n");
}

TEST(CommandLine, TheUsageNamesEveryWordAQuestionTakesAndTheManual) {
  const std::string usage = usageText();
  EXPECT_EQ(usage.rfind("Usage: tenvale ", 0), 0u);
  for (const char* word : {"1 to 6", "0 to 10", "undo", "yes", "same", "foul", " F ", "Ctrl-C",
                           "Ctrl-D", "man 6 tenvale", "--help", "--version", "--sheet FILE",
                           "--standings FILE"}) {
    EXPECT_NE(usage.find(word), std::string::npos) << word;
  }
  std::size_t start = 0;
  while (start < usage.size()) {
    const std::size_t end = usage.find('\n', start);
    EXPECT_LE(end - start, 80u) << usage.substr(start, end - start);
    start = end + 1;
  }
}

}  // namespace
