/*
 * Feeds a key decoder the bytes a terminal sends and compares the keys that come out with a table.
 * Each table case runs twice, in one piece and byte by byte, since a read may end anywhere inside
 * a sequence. The remaining tests cover input that stops halfway: finishPending has to close it,
 * and a very long string must give nothing until its terminator. Keys collect in a vector that the
 * caller owns and passes to each call.
 */
#include "platform/terminal/key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/test_case_name.h"

namespace {

Key key(KeyKind kind) {
  return {kind, {}, {}};
}
// Holds the bytes of one whole character, which may be several in UTF-8, or a single byte that is
// not well-formed.
Key text(std::string bytes) {
  return {KeyKind::Character, std::move(bytes), {}};
}
// Channels are 0 to 255, whatever number of hex digits the reply used for them. Each is scaled by
// its own digit count: f becomes 255, 80 becomes 128 and dddd becomes 221.
Key background(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  return {KeyKind::BackgroundColour, {}, {red, green, blue}};
}

// Has to be defined above the table that copies it, because objects at namespace scope in one
// source file are initialised in order of definition.
const Key kIgnored = key(KeyKind::Ignored);

// One input and the exact keys it must give, in order. Bytes without a meaning still count: a
// whole unknown sequence gives one Ignored key, not one for each byte.
struct DecodeCase {
  const char* name;
  // Some literals in the table are split in two because a hex escape takes every hex digit after
  // it: "\xff" directly followed by a in the same literal would be read as one escape.
  std::string bytes;
  std::vector<Key> keys;
  // False makes each byte a character by itself: c3 a9 gives two keys, where UTF-8 decoding gives
  // one.
  bool utf8 = true;
};

// What a terminal sends for each key, and what the keyboard makes of it.
const std::vector<DecodeCase> kCases = {
    {"printable ASCII", "a5 ", {text("a"), text("5"), text(" ")}},
    {"Return and Ctrl-J end a line", "\r\n", {key(KeyKind::Enter), key(KeyKind::Enter)}},
    {"DEL and Ctrl-H erase a character",
     "\x7f\x08",
     {key(KeyKind::EraseCharacter), key(KeyKind::EraseCharacter)}},
    {"Ctrl-U, Ctrl-W, Tab, Ctrl-D",
     "\x15\x17\t\x04",
     {key(KeyKind::EraseLine), key(KeyKind::EraseWord), key(KeyKind::Tab),
      key(KeyKind::EndOfInput)}},
    {"other control keys mean nothing",
     "\x01\x0b\x0c\x18",
     {kIgnored, kIgnored, kIgnored, kIgnored}},
    {"arrows",
     "\x1b[D\x1b[C\x1b[A\x1b[B",
     {key(KeyKind::Left), key(KeyKind::Right), kIgnored, kIgnored}},
    {"arrows in application mode",
     "\x1bOD\x1bOC\x1bOA",
     {key(KeyKind::Left), key(KeyKind::Right), kIgnored}},
    {"Left and Right with Ctrl pan the view, as xterm and rxvt send them",
     "\x1b[1;5D\x1b[1;5C\x1bOd\x1bOc\x1b[1;5A",
     {key(KeyKind::PanLeft), key(KeyKind::PanRight), key(KeyKind::PanLeft), key(KeyKind::PanRight),
      kIgnored}},
    {"Left and Right with Alt move the answer's cursor",
     "\x1b[1;3D\x1b[1;3C",
     {key(KeyKind::Left), key(KeyKind::Right)}},
    {"Home and End, every spelling",
     "\x1b[H\x1b[F\x1bOH\x1bOF\x1b[1~\x1b[4~\x1b[7~\x1b[8~",
     {key(KeyKind::Home), key(KeyKind::End), key(KeyKind::Home), key(KeyKind::End),
      key(KeyKind::Home), key(KeyKind::End), key(KeyKind::Home), key(KeyKind::End)}},
    {"Delete, Insert, Page Up, Page Down",
     "\x1b[3~\x1b[2~\x1b[5~\x1b[6~",
     {key(KeyKind::Delete), kIgnored, key(KeyKind::PageUp), key(KeyKind::PageDown)}},
    {"Page Up and Down with a modifier are the terminal's own",
     "\x1b[5;2~\x1b[6;5~",
     {kIgnored, kIgnored}},
    {"arrows with Shift, as xterm sends them",
     "\x1b[1;2A\x1b[1;2B\x1b[1;2C\x1b[1;2D",
     {key(KeyKind::ShiftUp), key(KeyKind::ShiftDown), key(KeyKind::PanRight),
      key(KeyKind::PanLeft)}},
    {"arrows with Shift, as rxvt sends them",
     "\x1b[a\x1b[b\x1b[c\x1b[d",
     {key(KeyKind::ShiftUp), key(KeyKind::ShiftDown), key(KeyKind::PanRight),
      key(KeyKind::PanLeft)}},
    {"arrows with Shift and Ctrl move the answer's cursor",
     "\x1b[1;6D\x1b[1;6A",
     {key(KeyKind::Left), kIgnored}},
    {"function keys", "\x1bOP\x1b[15~\x1b[24~\x1b[1;2P", {kIgnored, kIgnored, kIgnored, kIgnored}},
    {"keypad in application mode",
     "\x1bOq\x1bOy\x1bOM",
     {text("1"), text("9"), key(KeyKind::Enter)}},
    {"old-style mouse report, any bytes",
     "\x1b[M \x7f\xff"
     "a",
     {kIgnored, text("a")}},
    {"SGR mouse reports", "\x1b[<0;12;5M\x1b[<0;12;5m", {kIgnored, kIgnored}},
    {"bracketed paste markers around text", "\x1b[200~7\x1b[201~", {kIgnored, text("7"), kIgnored}},
    {"focus in and out", "\x1b[I\x1b[O", {kIgnored, kIgnored}},
    {"Alt with a key",
     "\x1bx\x1b"
     "5",
     {kIgnored, kIgnored}},
    {"Escape then Escape", "\x1b\x1b[C", {kIgnored, key(KeyKind::Right)}},
    {"an escape cut short by a control counts the control",
     "\x1b\r",
     {kIgnored, key(KeyKind::Enter)}},
    {"a sequence cut short by a control counts the control",
     "\x1b[12\x7f",
     {kIgnored, key(KeyKind::EraseCharacter)}},
    {"strings are taken whole", "\x1b]2;PWN\x07\x1bP1$r\x1b\\x", {kIgnored, kIgnored, text("x")}},
    {"a string cancelled", "\x1b]2;ab\x18z", {kIgnored, text("z")}},
    {"the background colour reply, BEL",
     "\x1b]11;rgb:ffff/ffff/dddd\x07",
     {background(255, 255, 221)}},
    {"the background colour reply, ST", "\x1b]11;rgb:00/80/f\x1b\\", {background(0, 128, 255)}},
    {"a malformed colour reply",
     "\x1b]11;rgb:ff/ff\x07\x1b]11;rgb:fg/00/00\x07",
     {kIgnored, kIgnored}},
    {"device attributes reply",
     "\x1b[?62;22c\x1b[>1;10;0c",
     {key(KeyKind::DeviceAttributes), kIgnored}},
    {"UTF-8 characters",
     "\xc3\xa9\xe7\x94\xb0\xf0\x9f\x8e\xb3",
     {text("\xc3\xa9"), text("\xe7\x94\xb0"), text("\xf0\x9f\x8e\xb3")}},
    {"ill-formed UTF-8 byte by byte",
     "\x80\xff\xc3"
     "a",
     {text("\x80"), text("\xff"), text("\xc3"), text("a")}},
    {"C locale: every byte a character",
     "\xc3\xa9\x9b",
     {text("\xc3"), text("\xa9"), text("\x9b")},
     false},
};

class DecodesKeys : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodesKeys, WholeAndByteByByte) {
  const DecodeCase& test = GetParam();
  {
    KeyDecoder decoder(test.utf8);
    std::vector<Key> keys;
    decoder.feed(test.bytes, keys);
    EXPECT_EQ(keys, test.keys);
    // Every case in the table ends on a complete key, so nothing may be left waiting for more
    // bytes.
    EXPECT_FALSE(decoder.midSequence());
  }
  // However the reads cut the bytes, the keys are the same.
  KeyDecoder decoder(test.utf8);
  std::vector<Key> keys;
  // The view needs its explicit length of 1, as a lone char has no terminator. The final
  // comparison also relies on feed adding to the vector without clearing it.
  for (const char byte : test.bytes) decoder.feed(std::string_view(&byte, 1), keys);
  EXPECT_EQ(keys, test.keys);
}

// GoogleTest requires unique parameter names made of letters, digits and underscores, so the
// readable case names go through testCaseName first.
INSTANTIATE_TEST_SUITE_P(Keys, DecodesKeys, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return testCaseName(info.param.name); });

TEST(KeyDecoder, AQuietKeyboardEndsWhatASequenceLeftOpen) {
  // Input that could still continue, and the one key it becomes when nothing follows. Two bytes of
  // a three-byte character come out together as text, and a colour reply whose ESC came without
  // its backslash still counts as a colour.
  struct OpenCase {
    std::string bytes;
    Key finished;
  };
  const std::vector<OpenCase> cases = {
      {"\x1b", kIgnored},
      {"\x1b[1;5", kIgnored},
      {"\xe7\x94", text("\xe7\x94")},
      {"\x1b]11;rgb:1111/2222/3333\x1b", background(17, 34, 51)},
  };
  for (const OpenCase& test : cases) {
    KeyDecoder decoder(true);
    std::vector<Key> keys;
    decoder.feed(test.bytes, keys);
    // No key may come out early, since the next byte could still change what the sequence means.
    EXPECT_TRUE(keys.empty());
    EXPECT_TRUE(decoder.midSequence());
    decoder.finishPending(keys);
    EXPECT_EQ(keys, std::vector<Key>{test.finished});
    // Shows that finishPending left no state behind: after a lone ESC still held open, this a
    // would be taken as Alt with a key and ignored.
    decoder.feed("a", keys);
    EXPECT_EQ(keys.back(), text("a"));
  }
}

TEST(KeyDecoder, AnEndlessStringStaysBoundedAndEndsAtItsTerminator) {
  KeyDecoder decoder(true);
  std::vector<Key> keys;
  decoder.feed("\x1b]11;rgb:", keys);
  // 1 << 20 is 1,048,576 digits for the first channel, with the string still open afterwards.
  decoder.feed(std::string(1 << 20, 'f'), keys);
  EXPECT_TRUE(keys.empty());
  // The ending completes the shape of a three-channel reply, but the overlong string must still
  // come out as a single Ignored key. The z after BEL shows that decoding resumes right behind the
  // terminator.
  decoder.feed("/0/0\x07z", keys);
  EXPECT_EQ(keys, (std::vector<Key>{kIgnored, text("z")}));
}

}  // namespace
