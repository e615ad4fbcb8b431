/*
 * Turns the program's arguments into one CommandLine, and writes the texts that answer --help,
 * --version and a refused command line. An ArgumentReader walks the words once from left to right;
 * each option's reader takes its value from the same word or the next, and stores it or replaces
 * the result with a refusal. The first refusal ends the walk. Rules about options that need or
 * exclude one another wait until every word is read, so the order of the options does not matter
 * to them. What differs between systems, such as "/?" and the keys that end the input, comes in
 * through SystemConventions.
 */
#include "command_line/command_line.h"

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <utility>

#include "version.h"

namespace {

// An argument goes back to the terminal in the complaint; its bytes outside
// printable ASCII are shown as \xHH so that none of them can act as a control.
std::string quoted(std::string_view argument) {
  std::string shown = "'";
  for (const char byte : argument) {
    // Through unsigned char, since a plain char may be signed: a byte such as 0xE9 would otherwise
    // be negative and print as more than two hex digits.
    const auto code = static_cast<unsigned char>(byte);
    if (code >= 0x20 && code < 0x7F) {
      shown += byte;
    } else {
      // Room for the backslash, the x, two hex digits and the closing null: byte 0x1B becomes
      // \x1B.
      char escape[5];
      std::snprintf(escape, sizeof escape, "\\x%02X", code);
      shown += escape;
    }
  }
  return shown + "'";
}

// Assigned over the reader's result, this drops every option read so far; a refused command line
// carries its complaint and nothing to act on.
CommandLine refused(std::string complaint) {
  return {CommandLineRequest::Refused, std::move(complaint), std::nullopt};
}

bool asksForHelp(std::string_view word, const SystemConventions& system) {
  return word == "--help" || word == "-h" || (system.slashQuestionMarkAsksForHelp && word == "/?");
}

// Options start with '-'; where the system takes "/?" for the help, it is one too.
bool isOption(std::string_view word, const SystemConventions& system) {
  // The empty test guards front(): an empty argument is no option, and is refused as the
  // unexpected argument ''.
  return (!word.empty() && word.front() == '-') || asksForHelp(word, system);
}

// The help's lines stay within an 80-column terminal without its own wrapping.
constexpr std::size_t kHelpColumns = 79;

// Breaks a paragraph between words, each line as full as it can be.
std::string wrapped(std::string_view paragraph) {
  // Lengths are counted in bytes, which equal columns only for ASCII text. A word longer than the
  // limit is not cut; it gets a line to itself.
  std::string text;
  std::size_t lineLength = 0;
  for (std::size_t start = 0; start < paragraph.size();) {
    // After the last word find gives npos, which min brings down to the paragraph's end; start
    // then lands one past it and ends the loop.
    const std::size_t end = std::min(paragraph.find(' ', start), paragraph.size());
    const std::string_view word = paragraph.substr(start, end - start);
    if (lineLength > 0) {
      // The 1 is the space before the word: after 75 columns a word of 3 still fits (75 + 1 + 3 =
      // 79), while one of 4 starts a new line.
      const bool fits = lineLength + 1 + word.size() <= kHelpColumns;
      text += fits ? ' ' : '\n';
      lineLength = fits ? lineLength + 1 : 0;
    }
    text += word;
    lineLength += word.size();
    start = end + 1;
  }
  return text + '\n';
}

// Wrapped at run time because its length depends on the system's own words; the rest of the help
// is broken by hand.
std::string interruptAndEndOfInput(const SystemConventions& system) {
  return wrapped("Ctrl-C quits at once (exit status " + std::string(system.interruptedStatus) +
                 "); " + std::string(system.endOfInputKeys) +
                 " ends the input, and the balls still to come count as 0 pins.");
}

// Both forms pad to the column where the other options' descriptions start, 24 characters in.
std::string helpOption(const SystemConventions& system) {
  return system.slashQuestionMarkAsksForHelp ? "  -h, --help, /?        show this help and exit\n"
                                             : "  -h, --help            show this help and exit\n";
}

// The options that take a file: --sheet FILE or --sheet=FILE.
struct FileOption {
  std::string_view name;
  CommandLineRequest request;
};
// Both options store their file in the same sheetPath; the request beside each name is what tells
// playing from printing standings afterwards.
constexpr FileOption kFileOptions[] = {{"--sheet", CommandLineRequest::Play},
                                       {"--standings", CommandLineRequest::Standings}};

constexpr std::string_view kLaneOption = "--lane";
constexpr std::string_view kTeamsOption = "--teams";
constexpr std::string_view kTeamOption = "--team";
constexpr std::string_view kLeagueOption = "--league";
constexpr std::int32_t kHighestLane = 99;

// Plain decimal digits, 1 to 99 (a leading 0 allowed, as "07").
std::optional<std::int32_t> laneNumber(std::string_view text) {
  // The length limit also keeps the sum below from overflowing: three digits make 999 at most,
  // which the range check then refuses. "007" is taken as 7, and "000" is refused as 0.
  if (text.empty() || text.size() > 3 ||
      text.find_first_not_of("0123456789") != std::string_view::npos) {
    return std::nullopt;
  }
  std::int32_t lane = 0;
  for (const char digit : text) lane = lane * 10 + (digit - '0');
  if (lane < 1 || lane > kHighestLane) return std::nullopt;
  return lane;
}

// Reads the arguments one by one; an option that takes a file takes the next.
class ArgumentReader {
 public:
  // Keeps a view of the arguments and a reference to the conventions, so both must outlive the
  // reader.
  ArgumentReader(std::span<const char* const> arguments, const SystemConventions& system)
      : arguments_(arguments), system_(system) {}

  // Stops at the first refusal, so the complaint names the leftmost mistake: "--lane 0 --bogus"
  // complains of the lane. next_ moves on before the word is read, so a reader that needs a value
  // finds it at next_.
  CommandLine read() {
    while (next_ < arguments_.size() && commandLine_.request != CommandLineRequest::Refused) {
      readArgument(arguments_[next_++]);
    }
    return finish();
  }

 private:
  void readArgument(std::string_view word) {
    // After "--" every word is refused, even --help or a second "--", because the program takes no
    // arguments other than options.
    if (optionsEnded_ || !isOption(word, system_)) {
      commandLine_ = refused("unexpected argument " + quoted(word));
    } else if (word == "--") {
      optionsEnded_ = true;
    } else if (asksForHelp(word, system_)) {
      // Only noted here, not acted on, so that a bad word later on is still refused: "--help
      // --bogus" is a refusal.
      help_ = true;
    } else if (word == "--version") {
      version_ = true;
    } else if (word == "--plain") {
      // The option readers below return true once they recognise their option, even if they
      // refused its value. Their empty branches keep that complaint from being replaced by
      // "unknown option".
      commandLine_.plain = true;
    } else if (readLaneOption(word)) {
    } else if (readTeamOption(word)) {
    } else if (readLeagueOption(word)) {
    } else if (!readFileOption(word)) {
      commandLine_ = refused("unknown option " + quoted(word));
    }
  }

  bool readLaneOption(std::string_view word) {
    if (word == kLaneOption) {
      if (next_ == arguments_.size()) {
        commandLine_ = refused("option '--lane' needs a lane number from 1 to 99");
      } else {
        // The next word is taken as the value whatever it looks like: "--lane --plain" complains
        // that '--plain' is not a lane number.
        takeLane(arguments_[next_++]);
      }
      return true;
    }
    // Comparing with the "=" included keeps a longer name such as --lanes from matching. substr
    // shortens itself to the word, so a short word is no error.
    if (word.substr(0, kLaneOption.size() + 1) == std::string(kLaneOption) + "=") {
      takeLane(word.substr(kLaneOption.size() + 1));
      return true;
    }
    return false;
  }

  void takeLane(std::string_view number) {
    if (laneGiven_) {
      commandLine_ = refused("option '--lane' given twice");
      return;
    }
    // Noted apart from the lane's value, so that an explicit "--lane 1" still counts as given,
    // both for a second --lane and beside --standings.
    laneGiven_ = true;
    const std::optional<std::int32_t> lane = laneNumber(number);
    if (!lane) {
      commandLine_ = refused("the lane " + quoted(number) + " is not a number from 1 to 99");
      return;
    }
    commandLine_.lane = *lane;
  }

  // --teams A,B and --team A, each with its value next or after "=".
  bool readTeamOption(std::string_view word) {
    for (const std::string_view option : {kTeamsOption, kTeamOption}) {
      // Empty means that this option did not match. "--team=" does match, with an empty text as
      // its value, and is refused in takeLaneTeam.
      std::optional<std::string_view> value;
      if (word == option) {
        if (next_ == arguments_.size()) {
          commandLine_ = refused(
              "option " + quoted(option) +
              (option == kTeamsOption ? " needs two teams, as Tigers,Lions" : " needs a team"));
          return true;
        }
        value = arguments_[next_++];
      } else if (word.substr(0, option.size() + 1) == std::string(option) + "=") {
        value = word.substr(option.size() + 1);
      }
      if (!value) continue;
      if (option == kTeamsOption) takeTeams(*value);
      if (option == kTeamOption) takeLaneTeam(*value);
      return true;
    }
    return false;
  }

  void takeTeams(std::string_view value) {
    // Exactly one comma, with text on both sides: "Tigers", ",Lions", "Tigers," and "A,B,C" are
    // all refused. Spaces are kept, so "Tigers, Lions" names a second team that begins with a
    // space.
    const std::size_t comma = value.find(',');
    if (commandLine_.teams) {
      commandLine_ = refused("option '--teams' given twice");
    } else if (comma == std::string_view::npos || comma == 0 || comma + 1 == value.size() ||
               value.find(',', comma + 1) != std::string_view::npos) {
      commandLine_ = refused("the teams " + quoted(value) + " are not two, as Tigers,Lions");
    } else if (value.substr(0, comma) == value.substr(comma + 1)) {
      commandLine_ = refused("the teams " + quoted(value) + " are one team twice");
    } else {
      commandLine_.teams = {std::string(value.substr(0, comma)),
                            std::string(value.substr(comma + 1))};
    }
  }

  void takeLaneTeam(std::string_view value) {
    if (commandLine_.laneTeam) {
      commandLine_ = refused("option '--team' given twice");
    } else if (value.empty()) {
      commandLine_ = refused("option '--team' needs a team");
    } else {
      commandLine_.laneTeam = std::string(value);
    }
  }

  bool readLeagueOption(std::string_view word) {
    // The literal must stay kLeagueOption plus "=", as the length compared is taken from the
    // constant.
    if (word != kLeagueOption && word.substr(0, kLeagueOption.size() + 1) != "--league=") {
      return false;
    }
    if (commandLine_.leaguePath) {
      // A repeat is refused before its value is looked at, so a second --league at the very end is
      // "given twice", not "needs a file".
      commandLine_ = refused("option '--league' given twice");
    } else if (word.size() > kLeagueOption.size()) {
      commandLine_.leaguePath = std::string(word.substr(kLeagueOption.size() + 1));
    } else if (next_ == arguments_.size()) {
      commandLine_ = refused("option '--league' needs a file");
    } else {
      commandLine_.leaguePath = std::string(arguments_[next_++]);
    }
    return true;
  }

  bool readFileOption(std::string_view word) {
    for (const FileOption& option : kFileOptions) {
      if (word == option.name) {
        if (next_ == arguments_.size()) {
          commandLine_ = refused("option " + quoted(option.name) + " needs a file");
        } else {
          takeFile(option, arguments_[next_++]);
        }
        return true;
      }
      if (word.substr(0, option.name.size() + 1) == std::string(option.name) + "=") {
        takeFile(option, word.substr(option.name.size() + 1));
        return true;
      }
    }
    return false;
  }

  void takeFile(const FileOption& option, std::string_view file) {
    // A path already stored means one of the two file options came before, and fileRequest_ says
    // which; the same one again is a repeat, the other a conflict.
    if (commandLine_.sheetPath) {
      commandLine_ =
          refused(option.request == fileRequest_ ? "option " + quoted(option.name) + " given twice"
                                                 : "--sheet and --standings do not go together");
      return;
    }
    fileRequest_ = option.request;
    commandLine_.sheetPath = std::string(file);
  }

  // Checks what can only be judged once all the words are read, and settles the request. A refusal
  // goes first, since the steps below would overwrite it.
  CommandLine finish() {
    if (commandLine_.request == CommandLineRequest::Refused) return commandLine_;
    // --help wins over --version, as the usual tools have it, and both over a file.
    if (help_ || version_) {
      // A fresh result, so options read beside --help are dropped and the checks below do not
      // apply: "--help --team A" shows the help.
      return {help_ ? CommandLineRequest::Help : CommandLineRequest::Version, "", std::nullopt};
    }
    commandLine_.request = fileRequest_;
    // The standings read every lane's rows: a lane there would seem to choose some.
    if (laneGiven_ && fileRequest_ == CommandLineRequest::Standings) {
      return refused("--lane and --standings do not go together");
    }
    // A match is played, not read.
    if (commandLine_.teams && fileRequest_ == CommandLineRequest::Standings) {
      return refused("--teams and --standings do not go together");
    }
    if (commandLine_.laneTeam && !commandLine_.teams) {
      return refused("--team needs --teams: the match, and of its teams the one this lane bowls");
    }
    // The teams are surely present here, as the check above has returned otherwise. Names must
    // match byte for byte: "tigers" is not one of Tigers,Lions.
    if (commandLine_.laneTeam && *commandLine_.laneTeam != commandLine_.teams->first &&
        *commandLine_.laneTeam != commandLine_.teams->second) {
      return refused("the team " + quoted(*commandLine_.laneTeam) + " is not one of --teams");
    }
    return commandLine_;
  }

  std::span<const char* const> arguments_;
  const SystemConventions& system_;
  // The first argument not yet taken; it never passes arguments_.size(), because each reader
  // checks before taking a value.
  std::size_t next_ = 0;
  bool optionsEnded_ = false;
  bool help_ = false;
  bool version_ = false;
  bool laneGiven_ = false;
  // Means a file option's choice only once sheetPath is set; with neither given, it leaves the
  // request at Play.
  CommandLineRequest fileRequest_ = CommandLineRequest::Play;
  CommandLine commandLine_;
};

}  // namespace

// The program's own name must not be among the arguments: as a word without a leading '-', it
// would be refused.
CommandLine readCommandLine(std::span<const char* const> arguments,
                            const SystemConventions& system) {
  return ArgumentReader(arguments, system).read();
}

CommandLine readCommandLine(const std::vector<std::string>& arguments,
                            const SystemConventions& system) {
  // The pointers borrow the strings' own storage, which lasts through the call; paths and teams
  // are copied into the result. An argument with a null byte inside is read only up to it.
  std::vector<const char*> pointers;
  for (const std::string& argument : arguments) pointers.push_back(argument.c_str());
  return readCommandLine(std::span<const char* const>(pointers.data(), pointers.size()), system);
}

// The literals join into one until the first +, where the wrapped paragraph, a std::string, makes
// the rest a string concatenation. Lines added by hand should keep within kHelpColumns, as nothing
// here wraps them.
std::string usageText(const SystemConventions& system) {
  return "Usage: tenvale [--sheet FILE] [--lane N] [--league FILE] [--plain]\n"
         "       tenvale --league FILE --teams A,B [--team A] [--sheet FILE] [--lane N]\n"
         "               [--plain]\n"
         "       tenvale --standings FILE [--league FILE]\n"
         "       tenvale --help | --version\n"
         "Keeps the score of a game of ten-pin bowling for 1 to 6 players in a text\n"
         "terminal: the scoreboard before every ball, the winner after the tenth frame.\n"
         "\n"
         "Answer each question with a word and Enter:\n"
         "  1 to 6    how many are playing\n"
         "  a name    for each player, 3 to 16 columns wide, no two alike\n"
         "            (a letter of any script takes one column, a Chinese or\n"
         "            Japanese character or an emoji two)\n"
         "  0 to 10   how many pins the ball hit\n"
         "  x         at the pins question, all ten pins, where ten stand: a strike, or\n"
         "            a spare after a 0 or a foul\n"
         "  /         at the pins question, on the second ball at a rack, the pins still\n"
         "            standing: a spare\n"
         "  -         at the pins question, no pins\n"
         "  f, foul   at the pins question, a foul: it counts 0 and is marked F\n"
         "  undo      at the pins question, takes back the last ball (again and again,\n"
         "            back to the game's first); at the play-again question, the\n"
         "            game's last ball\n"
         "  y, yes    play again, with new players\n"
         "  same      play again with the same players in the same order; from a night's\n"
         "            second game on, its series shows beside the trophy\n"
         "  score     at the pins question, every player's total so far, without taking\n"
         "            a turn (the board shows them already: there the question stands)\n"
         "  none      before a match's first game: no more absent bowlers, or no\n"
         "            substitute for the one asked about (then undo takes an answer back)\n"
         "Any other answer to \"play again\" ends the run; x, f, foul, undo, score, y, yes\n"
         "and same are taken in any letter case. The board shows a frame once it is\n"
         "complete, each ball in a box of its own: X ten pins, - none, F a foul, else\n"
         "the count, and / the second ball of a spare after 1 to 9; so a strike is X|-,\n"
         "and a tenth frame X|9 1 where the score sheet writes X9/.\n"
         "In a terminal smaller than the board, PageUp, PageDown, Shift+Up, Shift+Down,\n"
         "and Shift or Ctrl with Left and Right move the view; the next key typed\n"
         "brings the question back.\n" +
         interruptAndEndOfInput(system) +
         "\n"
         "Options:\n"
         "      --sheet FILE      play, and add each finished game to the score sheet\n"
         "                        FILE: a CSV file, one row a bowler, made when missing\n"
         "      --lane N          this machine's lane, 1 to 99 (1 unless told), on the\n"
         "                        board and in the sheet\n"
         "      --plain           play in lines only appended, for a screen reader or a\n"
         "                        braille display: no board, every question and ball said\n"
         "                        in words (also when ACCESSIBLE is set, not to 0)\n"
         "      --standings FILE  print the bowlers' standings from the score sheet FILE\n"
         "                        (games, pins, average, high game, high series) and exit\n"
         "      --league FILE     a league night: each bowler's handicap, reckoned at the\n"
         "                        night's start from the league file FILE (TOML) and\n"
         "                        the sheet's games, stands beside the trophy and goes\n"
         "                        to the sheet; with --standings, the league's standings\n"
         "      --teams A,B       in a league of teams, the match this lane plays: both\n"
         "                        teams' bowlers from their rosters (asked when left out)\n"
         "      --team A          with --teams, on a pair of lanes: the team this lane\n"
         "                        bowls, the other team on the other lane's machine\n" +
         helpOption(system) +
         "      --version         show the version and exit\n"
         "An option's value may also be joined to it by =, as in --sheet=FILE.\n"
         "A game goes to the sheet once its play-again question is answered; one that\n"
         "could not be written is named at the end, and the exit status is 1.\n"
         "\n"
         "The manual: " +
         std::string(system.manual) + "\n";
}

std::string versionText() {
  return std::string("tenvale (Tenvale Bowling) ") + kTenvaleVersion + "\n";
}

// Meant for a Refused command line, the one kind that has a complaint. Complaints therefore start
// in lower case and have no full stop: they follow "tenvale: " and end at the line break.
std::string refusalText(const CommandLine& commandLine) {
  return "tenvale: " + commandLine.complaint + "\nTry 'tenvale --help' for more information.\n";
}
