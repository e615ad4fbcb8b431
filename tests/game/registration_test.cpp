/*
 * Checks how a game takes its player count and names: what is refused, with which message, and the
 * state in which registration leaves the game. Most tests type lines into a fake console, run
 * Game::setup, and then look at the players, the number of lines read and the screen shots, one of
 * which is kept for each read. The lines must be typed before setup runs, since it reads until
 * registration is complete or the input ends. The validateName tests need no console and set the
 * players' names directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/prompts.h"
#include "game/game.h"
#include "scoring/scoring_test_support.h"
#include "support/call_log_device.h"
#include "support/console_fixture.h"
#include "support/scoped_locale.h"

namespace {

// The leading space is part of the text: trimmedRowText keeps it, so the rows compare equal only
// with it.
const std::string kCountQuestion = " Please enter the number of players (1-6):";
const std::string kBadLength = " Name must be between 3 and 16 characters long.";
const std::string kDuplicate = " The name provided already exists.";

std::string nameQuestion(int player) {
  return " Please enter a name for player " + std::to_string(player) + ":";
}

// The question the user saw when typing a line: the text of the cursor's row.
std::string questionRow(const ScreenBuffer& shot) {
  return shot.trimmedRowText(shot.cursor().row);
}
std::string rowAboveQuestion(const ScreenBuffer& shot) {
  return shot.trimmedRowText(shot.cursor().row - 1);
}

TEST(Registration, RefusesPlayerCountsOutside1To6WithoutAMessage) {
  struct CountCase {
    // The last answer is the one taken; those before it are refused.
    std::vector<std::string> answers;
    int count;
  };
  // 4294967298 is 2^32 + 2 and would pass for 2 if cut to 32 bits. Leading zeros are taken, but a
  // sign or a decimal point is not.
  const std::vector<CountCase> cases = {
      {{"0", "7", "-2", "abc", "1"}, 1},
      {{"6"}, 6},
      {{"+2", "2.0", "4294967298", std::string(5000, '2'), "2"}, 2},
      {{"003"}, 3},
  };
  for (const CountCase& count : cases) {
    SCOPED_TRACE(count.answers.front());
    ConsoleFixture console;
    console.type(count.answers);
    for (int player = 1; player <= count.count; ++player) {
      console.type({"Player" + std::to_string(player)});
    }
    Game game;
    ASSERT_TRUE(game.setup());
    ASSERT_EQ(game.players.size(), static_cast<std::size_t>(count.count));
    for (int player = 1; player <= count.count; ++player) {
      EXPECT_EQ(game.players[static_cast<std::size_t>(player - 1)].name,
                "Player" + std::to_string(player));
    }
    // One line for each answer and each name: the first case reads 5 + 1 = 6. A count taken too
    // early or refused wrongly changes this number.
    const std::size_t reads = count.answers.size() + static_cast<std::size_t>(count.count);
    ASSERT_EQ(console.shots().size(), reads);
    // Each refused count is followed by the same question.
    for (std::size_t read = 0; read < count.answers.size(); ++read) {
      EXPECT_EQ(questionRow(console.shots()[read]), kCountQuestion) << "read " << read;
    }
  }
}

// In the C locale, where each byte takes a column.
TEST(Registration, NamesOutside3To16ColumnsAreRefusedWithTheLengthMessage) {
  struct NameCase {
    std::string name;
    bool taken;
  };
  const std::vector<NameCase> cases = {
      {"ab", false},
      {"abc", true},
      {"Sixteen-bytes-16", true},
      {"Seventeen-bytes17", false},
      {"\xC3\xA9", false},     // one letter, two bytes
      {"\xE9\xE9\xE9", true},  // three bytes above 0x7F
      {"%s%d", true},          // taken as typed, never as a format
      {std::string(5000, 'n'), false},
  };
  for (const NameCase& name : cases) {
    SCOPED_TRACE(name.name.substr(0, 20));
    ConsoleFixture console;
    // "Valid" is there for a refused name's second try. When the first name is taken it stays
    // unread, so 2 lines are read instead of 3.
    console.type({"1", name.name, "Valid"});
    Game game;
    ASSERT_TRUE(game.setup());
    ASSERT_EQ(game.players.size(), 1u);
    EXPECT_EQ(game.players[0].name, name.taken ? name.name : "Valid");
    EXPECT_EQ(console.keyboard().linesRead(), name.taken ? 2 : 3);
    if (!name.taken) {
      // Shot 0 is the count question, shot 1 the first name question and shot 2 the repeated one,
      // with the message above it.
      ASSERT_EQ(console.shots().size(), 3u);
      EXPECT_EQ(questionRow(console.shots()[2]), nameQuestion(1));
      EXPECT_EQ(rowAboveQuestion(console.shots()[2]), kBadLength);
    }
  }
}

TEST(Registration, ADuplicateNameIsRefusedAndAnotherLetterCaseTaken) {
  ConsoleFixture console;
  console.type({"3", "Ann", "Ann", "ab", "Ann", "ann", "ANN"});
  Game game;
  ASSERT_TRUE(game.setup());
  ASSERT_EQ(game.players.size(), 3u);
  EXPECT_EQ(game.players[0].name, "Ann");
  EXPECT_EQ(game.players[1].name, "ann");
  EXPECT_EQ(game.players[2].name, "ANN");
  ASSERT_EQ(console.shots().size(), 7u);
  // The message follows the latest refusal; the question stays player 2's.
  const std::vector<std::string> messages = {kDuplicate, kBadLength, kDuplicate};
  for (std::size_t retry = 0; retry < messages.size(); ++retry) {
    // Shots 0 to 2 are the count, player 1's name and player 2's first try. The refusals of "Ann",
    // "ab" and "Ann" therefore show in shots 3, 4 and 5.
    const ScreenBuffer& shot = console.shots()[3 + retry];
    EXPECT_EQ(questionRow(shot), nameQuestion(2)) << retry;
    EXPECT_EQ(rowAboveQuestion(shot), messages[retry]) << retry;
  }
  EXPECT_EQ(questionRow(console.shots()[6]), nameQuestion(3));
}

TEST(ValidateName, ChecksTheLengthFirstThenEveryPlayersNameExactly) {
  Game game;
  // Player 2 stays unnamed, so an empty name would match a player if the length were not checked
  // first, and Bobby is found only by looking past that player.
  game.players.resize(3);
  game.players[0].name = "Ann";
  game.players[2].name = "Bobby";
  // The last name holds a NUL inside: it counts as 4 characters, where a C string would end after
  // 2 and be too short.
  const std::vector<std::pair<std::string, NameCheck>> cases = {
      {"", NameCheck::BadLength},  // not Duplicate of the unnamed player
      {"An", NameCheck::BadLength},
      {"Ann", NameCheck::Duplicate},
      {"Bobby", NameCheck::Duplicate},
      {"ann", NameCheck::Valid},
      {"Ann ", NameCheck::Valid},
      {"Bob", NameCheck::Valid},
      {std::string(16, 'x'), NameCheck::Valid},
      {std::string(17, 'x'), NameCheck::BadLength},
      {std::string("An\0n", 4), NameCheck::Valid},
  };
  for (const auto& [name, check] : cases) {
    EXPECT_EQ(game.validateName(name), check) << name;
  }
}

// A name's length is its width in columns, so that every name taken fits the
// board's field; it is still compared byte for byte.
TEST(ValidateName, MeasuresTheNameInColumnsOfTheLocale) {
  const std::string e = "\xc3\xa9";         // é, one column
  const std::string acute = "\xcc\x81";     // a combining mark, none
  const std::string tian = "\xe7\x94\xb0";  // 田, two columns
  Game game;
  game.players.resize(2);
  game.players[0].name = "Jos" + e;
  struct WidthCase {
    std::string name;
    NameCheck utf8;
    NameCheck c;  // every byte one column
  };
  // The two verdicts part where columns and bytes fall on different sides of a limit: "J" and é
  // are 2 columns, too short, but 3 bytes, just enough.
  const std::vector<WidthCase> cases = {
      {"J" + e, NameCheck::BadLength, NameCheck::Valid},
      {std::string() + "Jos" + e, NameCheck::Duplicate, NameCheck::Duplicate},
      {"Jose" + acute, NameCheck::Valid, NameCheck::Valid},  // other bytes, not a duplicate
      {[&] {
         std::string n;
         // 16 columns are exactly the upper limit in UTF-8; the same name is 32 bytes.
         for (int i = 0; i < 16; ++i) n += e;
         return n;
       }(),
       NameCheck::Valid, NameCheck::BadLength},
      {[&] {
         std::string n;
         // 8 characters of two columns make 16, still allowed, but 24 bytes.
         for (int i = 0; i < 8; ++i) n += tian;
         return n;
       }(),
       NameCheck::Valid, NameCheck::BadLength},
      {[&] {
         std::string n;
         // One character more makes 18 columns, too wide although there are only 9 characters.
         for (int i = 0; i < 9; ++i) n += tian;
         return n;
       }(),
       NameCheck::BadLength, NameCheck::BadLength},
      {tian + "a", NameCheck::Valid, NameCheck::Valid},
      {acute + acute + acute, NameCheck::BadLength, NameCheck::Valid},  // width 0
      {"\xff\xfe\xfd", NameCheck::Valid, NameCheck::Valid},  // each ill-formed byte one column
      {"ab\xe7\x94", NameCheck::Valid, NameCheck::Valid},
  };
  for (const WidthCase& test : cases) {
    {
      // The inner braces end the UTF-8 locale before the C locale is set below.
      ScopedLocale locale(kUtf8Locale);
      EXPECT_EQ(game.validateName(test.name), test.utf8) << "UTF-8: " << test.name;
    }
    ScopedLocale locale("C");
    // The C verdicts count each byte as a column, so they hold only where text is read that way.
    if (!textReadByTheByte()) continue;
    EXPECT_EQ(game.validateName(test.name), test.c) << "C: " << test.name;
  }
}

TEST(Registration, TwoWordsOnOneLineAnswerTwoNameQuestions) {
  ConsoleFixture console;
  console.type({"2", "Ann Bob"});
  Game game;
  ASSERT_TRUE(game.setup());
  EXPECT_EQ(game.players[0].name, "Ann");
  EXPECT_EQ(game.players[1].name, "Bob");
  EXPECT_EQ(console.keyboard().linesRead(), 2);
  // Player 2's question was still put, and answered with no typing.
  const ScreenBuffer& screen = console.screen();
  EXPECT_EQ(screen.trimmedRowText(screen.cursor().row), nameQuestion(2));
  // The cursor stands one column past the question's end, after a space, as no typed text was
  // echoed there.
  EXPECT_EQ(screen.cursor().column, static_cast<int>(nameQuestion(2).size()) + 1);
}

TEST(Registration, WithOnePlayerASecondWordAnswersTheFirstBall) {
  ConsoleFixture console;
  // The 7 is left over when setup returns, and advanceTurn takes it as the first ball before it
  // reads the third line for the 2.
  console.type({"1", "Ann 7", "2"});
  Game game;
  ASSERT_TRUE(game.setup());
  EXPECT_EQ(console.keyboard().linesRead(), 2);
  EXPECT_TRUE(game.advanceTurn());
  ASSERT_EQ(game.players[0].frames.size(), 1u);
  EXPECT_EQ(game.players[0].frames[0], (FrameRecord{7, 2, 0, 9}));
  EXPECT_EQ(console.keyboard().linesRead(), 3);
}

TEST(Registration, TitlesAndSizesTheConsoleAndLeavesTheTurnWithTheLastPlayer) {
  CallLogConsole console(ScreenBuffer({100, 40}, {200, 100}));
  CallLogDevice& log = console.device();
  console.type({"3", "Ann", "Bob", "Cyd"});
  Game game;
  ASSERT_TRUE(game.setup());
  // The log may hold fewer than five calls; the minimum keeps the range inside it, and the
  // comparison then fails instead of reading past the end.
  const std::vector<std::string> start(
      log.calls().begin(), log.calls().begin() + std::min<std::size_t>(5, log.calls().size()));
  // Window corners are inclusive, so 0,0-83,29 is 84 by 30. The rows shrink first, then the
  // columns, and each time the window goes before the buffer, because a console buffer may not be
  // smaller than its window.
  EXPECT_EQ(start, (std::vector<std::string>{"title Tenvale Bowling!", "window 0,0-99,29",
                                             "buffer 100x30", "window 0,0-83,29", "buffer 84x30"}));
  // With the last player current in frame 0, the first advanceTurn moves on to player 0 and frame
  // 1.
  EXPECT_EQ(game.currentPlayer, 2);
  EXPECT_EQ(game.frameNumber, 0);
  EXPECT_EQ(game.gameNumber, 1);
  EXPECT_EQ(game.laneNumber, 1);
  for (const Player& player : game.players) {
    EXPECT_TRUE(player.frames.empty());
    EXPECT_EQ(player.current, FrameRecord{});
  }
}

TEST(Registration, EndOfInputEndsTheRegistrationAndLeavesTheScreenAsItIs) {
  // The input ends at the count, at a name, after a refusal, or in the middle of a line without
  // its newline.
  const std::vector<std::string> scripts = {
      "", "0\n", "2\n", "2\nAnn\n", "2\nAnn\nAnn\n", "1\nab\n", "1\nab", "2\nAnn\nAn", "abc",
  };
  for (const std::string& script : scripts) {
    SCOPED_TRACE(script);
    ConsoleFixture console;
    if (!script.empty()) console.keyboard().typeRaw(script);
    Game game;
    EXPECT_FALSE(game.setup());
    EXPECT_TRUE(inputEnded());
    // Nothing was drawn or asked once the end was met.
    ASSERT_FALSE(console.shots().empty());
    // The last shot was taken at the read that met the end, so an equal screen means nothing was
    // written after it.
    EXPECT_EQ(console.screen(), console.shots().back());
  }
}

}  // namespace
