/*
 * Tests of the editor that keeps a typed answer and draws it on a screen model. Typing stands for
 * the console: bytes go through a KeyDecoder, the keys go one by one to the editor, and finished
 * lines are collected. The editor starts where the cursor stands, so the question has to be
 * written before begin is called. The checks compare three things that can drift apart: the text
 * the editor holds, the cells on the question's row, and the cursor.
 */
#include "platform/terminal/line_editor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/scoped_locale.h"
#include "support/test_case_name.h"

namespace {

constexpr std::string_view kQuestion = " How many pins were hit on this bowl? ";
constexpr int kQuestionRow = 8;
// The question is 38 characters long, so the answer starts at column 38.
constexpr int kAnswerColumn = static_cast<int>(kQuestion.size());

struct Typing {
  ScreenBuffer screen{{84, 30}, {84, 30}};
  KeyDecoder decoder{false};
  LineEditor editor;
  std::vector<std::string> lines;
  bool ended = false;

  Typing() {
    screen.setCursor({0, kQuestionRow});
    screen.write(kQuestion);
    editor.begin(screen);
  }

  // Types the keys one by one; a question is asked again after each line.
  void type(std::string_view bytes) {
    std::vector<Key> keys;
    decoder.feed(bytes, keys);
    for (const Key& key : keys) {
      // Once the input has ended, the keys left over are dropped here, before they reach the
      // editor.
      if (ended) return;
      if (!editor.active()) editor.begin(screen);
      const LineEditor::Outcome outcome = editor.apply(key, screen);
      if (outcome == LineEditor::Outcome::Editing) continue;
      // Enter and the end of input both hand over a line; it ends in "\n" only after Enter.
      lines.push_back(editor.takeLine());
      ended = outcome == LineEditor::Outcome::InputEnded;
    }
  }

  std::string answerShown() const {
    // Trimming also takes the blank that ends the question, so with no answer the row is 37
    // characters long and substr(38) would throw; min keeps the start within the row. Blanks at
    // the end of an answer do not show here either: only the cursor and the editor's text reveal
    // them.
    return screen.trimmedRowText(kQuestionRow)
        .substr(std::min(kQuestion.size(), screen.trimmedRowText(kQuestionRow).size()));
  }
  int cursorColumn() const { return screen.cursor().column - kAnswerColumn; }
};

struct EditCase {
  const char* name;
  std::string keys;
  std::string shown;  // on the question's row after the question
  int cursor;         // columns after the question
  std::string line;   // what the editor holds
};

// The Home, End and Delete case step by step: 234, then 1 at the start gives 1234 with the cursor
// after the 1; Delete takes the 2, End goes behind the 4, and 5 makes 1345 with the cursor at 4.
const std::vector<EditCase> kEditCases = {
    {"printable characters", "12", "12", 2, "12"},
    {"Backspace and Ctrl-H erase one", "123\x7f\x08", "1", 1, "1"},
    {"Backspace on an empty answer",
     "\x7f\x7f"
     "4",
     "4", 1, "4"},
    {"Ctrl-U erases the line",
     "12 34\x15"
     "5",
     "5", 1, "5"},
    {"Ctrl-W erases a word and the blanks after it", "12 34  \x17", "12", 3, "12 "},
    {"Ctrl-W twice", "12 34\x17\x17", "", 0, ""},
    {"Tab is a blank", "1\t2", "1 2", 3, "1 2"},
    {"arrows and function keys are not typed",
     "1\x1b[A\x1b[B\x1bOP\x1b[15~\x1b[3~"
     "2",
     "12", 2, "12"},
    {"Left and Right move within the answer",
     "13\x1b[D"
     "2\x1b[C"
     "4",
     "1234", 4, "1234"},
    {"Home, End and Delete",
     "234\x1b[H"
     "1\x1b[3~\x1b[F"
     "5",
     "1345", 4, "1345"},
    {"Left stops at the start",
     "1\x1b[D\x1b[D\x1b[D"
     "0",
     "01", 1, "01"},
    {"mouse, paste markers and focus events", "\x1b[M !!\x1b[200~7\x1b[201~\x1b[I\x1b[<0;1;1M", "7",
     1, "7"},
    {"other control keys",
     "1\x01\x0b\x0c"
     "2",
     "12", 2, "12"},
};

class EditsTheAnswer : public ::testing::TestWithParam<EditCase> {};

TEST_P(EditsTheAnswer, AndShowsItAtTheQuestion) {
  const EditCase& test = GetParam();
  Typing typing;
  typing.type(test.keys);
  EXPECT_EQ(typing.answerShown(), test.shown);
  EXPECT_EQ(typing.cursorColumn(), test.cursor);
  EXPECT_EQ(typing.editor.text(), test.line);
  EXPECT_EQ(typing.screen.cursor().row, kQuestionRow);
  EXPECT_TRUE(typing.lines.empty());
}

INSTANTIATE_TEST_SUITE_P(Keys, EditsTheAnswer, ::testing::ValuesIn(kEditCases),
                         [](const auto& info) { return testCaseName(info.param.name); });

TEST(LineEditor, EnterEndsTheLineAndMovesToTheNextRowAsAnEcho) {
  Typing typing;
  typing.type("7 2\r");
  EXPECT_EQ(typing.lines, std::vector<std::string>{"7 2\n"});
  EXPECT_EQ(typing.answerShown(), "7 2");
  EXPECT_EQ(typing.screen.cursor(), (Coord{0, kQuestionRow + 1}));
  EXPECT_FALSE(typing.editor.active());
}

TEST(LineEditor, CtrlDEndsTheInputAtOnceOrAfterTheLineSoFar) {
  Typing empty;
  empty.type(
      "\x04"
      "5\r");
  EXPECT_EQ(empty.lines, std::vector<std::string>{""});
  EXPECT_TRUE(empty.ended);

  Typing partial;
  // One Ctrl-D is enough even with text on the line: the text comes out without a "\n", and the 7
  // is not read.
  partial.type(
      "5 6\x04"
      "7\r");
  EXPECT_EQ(partial.lines, std::vector<std::string>{"5 6"});
  EXPECT_TRUE(partial.ended);
  // No line end: the cursor stays after what was typed.
  EXPECT_EQ(partial.screen.cursor(), (Coord{kAnswerColumn + 3, kQuestionRow}));
}

TEST(LineEditor, ALongAnswerScrollsSidewaysWithinTheFirst80Columns) {
  Typing typing;
  // One column is kept for the cursor: 80 - 1 - 38 leaves 41 for the answer. Of the 100 digits the
  // last 41 show, from index 59 on, in columns 38 to 78, and the cursor stands in column 79.
  const int room = LineEditor::kAnswerColumns - 1 - kAnswerColumn;
  std::string digits;
  for (int i = 0; i < 100; ++i) digits += static_cast<char>('0' + i % 10);
  typing.type(digits);
  // The end of the answer shows, the cursor after it in the last cleared column.
  EXPECT_EQ(typing.answerShown(), digits.substr(digits.size() - room));
  EXPECT_EQ(typing.screen.cursor(), (Coord{LineEditor::kAnswerColumns - 1, kQuestionRow}));
  EXPECT_EQ(typing.screen.scrollCount(), 0u);
  for (int row = 0; row < 30; ++row) {
    if (row != kQuestionRow) {
      EXPECT_EQ(typing.screen.trimmedRowText(row), "") << row;
    }
  }
  EXPECT_EQ(typing.screen.rowText(kQuestionRow).substr(LineEditor::kAnswerColumns - 1), "     ");
  // Home shows its start again; the whole word is kept.
  typing.type("\x1b[H");
  EXPECT_EQ(typing.answerShown(), digits.substr(0, room));
  EXPECT_EQ(typing.cursorColumn(), 0);
  typing.type("\r");
  EXPECT_EQ(typing.lines, std::vector<std::string>{digits + "\n"});
}

TEST(LineEditor, ErasingALongAnswerScrollsBackAndBlanksWhatItDrew) {
  Typing typing;
  typing.type(std::string(60, '9'));
  // 60 characters are more than the 41 that fit, so the answer has scrolled; after 58 erasures the
  // two left must show from the start again.
  typing.type(std::string(58, '\x7f'));
  EXPECT_EQ(typing.answerShown(), "99");
  typing.type("\x15");
  EXPECT_EQ(typing.answerShown(), "");
  // The untrimmed row is compared, so a digit left behind in the 46 columns after the question
  // would show.
  EXPECT_EQ(typing.screen.rowText(kQuestionRow).substr(kAnswerColumn),
            std::string(84 - kAnswerColumn, ' '));
}

TEST(LineEditor, OnANarrowConsoleTheAnswerStaysOnItsRow) {
  ScreenBuffer screen({20, 5}, {20, 5});
  screen.setCursor({0, 1});
  screen.write(" Q? ");
  LineEditor editor;
  editor.begin(screen);
  KeyDecoder decoder(false);
  std::vector<Key> keys;
  decoder.feed("abcdefghijklmnopqrstuvwxyz", keys);
  for (const Key& key : keys) editor.apply(key, screen);
  // The screen's width is the limit when it is below 80: 20 - 1 - 4 leaves 15 columns, which hold
  // l to z.
  EXPECT_EQ(screen.trimmedRowText(1), " Q? lmnopqrstuvwxyz");
  EXPECT_EQ(screen.trimmedRowText(2), "");
  EXPECT_EQ(screen.cursor(), (Coord{19, 1}));
}

TEST(LineEditor, DrawsInTheCurrentAttributesAndBlanksInThem) {
  Typing typing;
  // Set after begin, so the editor has to use the attributes in force when it draws.
  typing.screen.setAttributes(0x1F);
  typing.type("12\x7f");
  EXPECT_EQ(typing.screen.cell({static_cast<std::int16_t>(kAnswerColumn), kQuestionRow}).attributes,
            0x1F);
  const Cell erased =
      typing.screen.cell({static_cast<std::int16_t>(kAnswerColumn + 1), kQuestionRow});
  EXPECT_EQ(erased, (Cell{U' ', 0x1F}));
}

TEST(LineEditor, ALineKeepsABoundedNumberOfBytes) {
  Typing typing;
  typing.type(std::string(LineEditor::kLongestLine + 10, '1'));
  EXPECT_EQ(typing.editor.text().size(), LineEditor::kLongestLine);
  // Characters past the limit were dropped. Erasing one and ending the line gives kLongestLine - 1
  // characters and the "\n", so kLongestLine bytes again.
  typing.type("\x7f\r");
  EXPECT_EQ(typing.lines.back().size(), LineEditor::kLongestLine);
}

TEST(LineEditor, WideCharactersTakeTwoColumnsAndAreNeverCutAtTheEdge) {
  ScopedLocale locale(kUtf8Locale);
  ScreenBuffer screen({84, 30}, {84, 30});
  screen.setCursor({0, kQuestionRow});
  screen.write(kQuestion);
  LineEditor editor;
  editor.begin(screen);
  // With true the three bytes of a character arrive as one key, so apply gets whole characters to
  // place or to erase.
  KeyDecoder decoder(true);
  std::vector<Key> keys;
  std::string typed;
  for (int i = 0; i < 30; ++i) typed += "\xe7\x94\xb0";  // 田, two columns each
  decoder.feed(typed, keys);
  for (const Key& key : keys) editor.apply(key, screen);
  // 41 columns of room hold 20 of them; the cursor after the last.
  EXPECT_EQ(screen.cursor(), (Coord{kAnswerColumn + 40, kQuestionRow}));
  EXPECT_EQ(screen.scrollCount(), 0u);
  EXPECT_EQ(screen.trimmedRowText(kQuestionRow + 1), "");
  EXPECT_EQ(editor.text(), typed);
  keys.clear();
  decoder.feed("\x7f\x1b[H", keys);
  for (const Key& key : keys) editor.apply(key, screen);
  EXPECT_EQ(screen.cursor(), (Coord{kAnswerColumn, kQuestionRow}));
  EXPECT_EQ(editor.text().size(), typed.size() - 3);
}

}  // namespace
