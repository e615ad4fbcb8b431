/*
 * Feeds bytes to InputTextDecoder through stream buffers that control where one read ends and the
 * next begins, and compares what comes out with the expected UTF-8. The decoder is a stream buffer
 * over another one, so the tests pull from it with sbumpc and it pulls from the source's
 * underflow. Besides the decoded text, they check that it asks for no read too early and that an
 * end of input is not remembered for good.
 */
#include "platform/text/input_text_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A keyboard or a pipe: each piece one read, and a count of the reads asked.
class PiecesSource : public std::streambuf {
 public:
  // Sets no get area, so the first read already goes to underflow and takes the first piece.
  explicit PiecesSource(std::vector<std::string> pieces) : pieces_(std::move(pieces)) {}
  // Counts the pieces handed over; a call that finds none left returns the end and is not counted.
  int reads() const { return reads_; }

 protected:
  // Hands over one whole piece a call and moves on to the next when the get area is used up. A
  // piece must hold at least one byte, as its first is returned at once. The get area points into
  // pieces_, which therefore must not change while reading goes on.
  int_type underflow() override {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    if (next_ == pieces_.size()) return traits_type::eof();
    ++reads_;
    std::string& piece = pieces_[next_++];
    setg(piece.data(), piece.data(), piece.data() + piece.size());
    return traits_type::to_int_type(*gptr());
  }

 private:
  std::vector<std::string> pieces_;
  std::size_t next_ = 0;
  int reads_ = 0;
};

std::string readAll(std::streambuf& input) {
  std::string text;
  // The byte stays an int until it has been compared: 0xFF arrives as 255 and so differs from the
  // negative end value, which a char could not guarantee.
  for (int byte = input.sbumpc(); byte != std::streambuf::traits_type::eof(); byte = input.sbumpc())
    text += static_cast<char>(byte);
  return text;
}

struct DecodingCase {
  const char* what;
  std::vector<std::string> pieces;
  std::string text;
};

// The length is given because the text holds NULs, at which the constructor would otherwise stop:
// 2 bytes of mark and 8 units of 2 bytes make 18.
const std::string kUtf16Ann(
    "\xff\xfe"
    "1\0\r\0\n\0A\0n\0n\0\r\0\n\0",
    18);

const DecodingCase kDecodingCases[] = {
    {"plain text as it came", {"1\nAnn\n", "3\n"}, "1\nAnn\n3\n"},
    {"nothing at all", {}, ""},
    {"a UTF-8 mark skipped",
     {"\xef\xbb\xbf"
      "1\nAnn\n"},
     "1\nAnn\n"},
    {"a UTF-8 mark cut across reads",
     {"\xef", "\xbb",
      "\xbf"
      "1\n"},
     "1\n"},
    {"a UTF-8 mark alone", {"\xef\xbb\xbf"}, ""},
    {"a mark's start that is none", {"\xef\xbb", "x\n"}, "\xef\xbbx\n"},
    {"a mark's start at the end", {"\xef\xbb"}, "\xef\xbb"},
    {"a second mark is text",
     {"\xef\xbb\xbf\xef\xbb\xbf"
      "1"},
     "\xef\xbb\xbf"
     "1"},
    {"a mark after the start is text", {"1\n\xef\xbb\xbf"}, "1\n\xef\xbb\xbf"},
    {"UTF-16LE", {kUtf16Ann}, "1\r\nAnn\r\n"},
    {"UTF-16LE a byte a read",
     {"\xff", "\xfe", "A", std::string(1, '\0'), "\xe9", std::string(1, '\0')},
     "A\xc3\xa9"},
    {"UTF-16LE beyond U+FFFF", {std::string("\xff\xfe\x3c\xd8\xb3\xdf", 6)}, "\xf0\x9f\x8e\xb3"},
    {"UTF-16LE, half a unit at the end",
     {std::string("\xff\xfe"
                  "A\0B",
                  5)},
     "A\xef\xbf\xbd"},
    {"UTF-16LE, a lone surrogate",
     {std::string("\xff\xfe\x3c\xd8"
                  "A\0",
                  6)},
     "\xef\xbf\xbd"
     "A"},
    {"UTF-16BE is not asked for",
     {"\xfe\xff"
      "A"},
     "\xfe\xff"
     "A"},
    {"0xFF alone", {"\xff"}, "\xff"},
};

TEST(InputTextDecoder, ScriptsOfEveryEditorReadAsUtf8) {
  for (const DecodingCase& test : kDecodingCases) {
    SCOPED_TRACE(test.what);
    // A fresh source and decoder for each case, since a mark counts at the very start of the input
    // alone.
    PiecesSource source(test.pieces);
    InputTextDecoder decoder(source);
    EXPECT_EQ(readAll(decoder), test.text);
  }
}

TEST(InputTextDecoder, AKeyboardIsReadNoFurtherThanTheAnswerNeeds) {
  PiecesSource source({"2\n", "Ann\n"});
  InputTextDecoder decoder(source);
  EXPECT_EQ(decoder.sbumpc(), '2');
  EXPECT_EQ(decoder.sbumpc(), '\n');
  // Both bytes of "2\n" came from the first piece. A decoder that read ahead would show 2 here,
  // and at a keyboard it would wait for a line before the program had asked its question.
  EXPECT_EQ(source.reads(), 1);
  EXPECT_EQ(readAll(decoder), "Ann\n");
}

TEST(InputTextDecoder, AnEndIsPassedOnAndWhatComesAfterItStillRead) {
  // Ctrl-D at a terminal ends one read; the keyboard may give more after it.
  class EndThenMore : public std::streambuf {
   protected:
    // The first call reports the end and the second gives the text, which is moved into text_ so
    // that the get area has bytes that stay in place.
    int_type underflow() override {
      if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
      if (calls_++ == 0) return traits_type::eof();
      if (more_.empty()) return traits_type::eof();
      text_ = std::move(more_);
      setg(text_.data(), text_.data(), text_.data() + text_.size());
      return traits_type::to_int_type(*gptr());
    }

   private:
    int calls_ = 0;
    std::string more_ = "yes\n";
    std::string text_;
  } source;
  InputTextDecoder decoder(source);
  // This takes up the one early end. The read after it has to ask the source again instead of
  // repeating the end.
  EXPECT_EQ(decoder.sgetc(), std::streambuf::traits_type::eof());
  EXPECT_EQ(readAll(decoder), "yes\n");
}

}  // namespace
