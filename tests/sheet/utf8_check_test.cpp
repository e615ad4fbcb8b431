#include "sheet/utf8_check.h"

#include <gtest/gtest.h>

#include <string>

// ASCII is looked through many bytes at a time: a piece that ends where such
// a run ends, or a fault just after one, must be told as byte by byte.
TEST(Utf8Check, PiecesOfEveryLengthAroundTheWordRuns) {
  for (std::size_t length = 0; length <= 70; ++length) {
    const std::string ascii(length, 'a');
    // A piece ends where it ends: what lies beyond it in memory is not read.
    const std::string followed = ascii + "\xFF";
    Utf8Check check;
    EXPECT_EQ(check.firstFault(std::string_view(followed).substr(0, length)),
              std::string_view::npos)
        << length;
    EXPECT_TRUE(check.atCharacterEnd()) << length;

    // A stray continuation byte right after the run, in the same piece.
    Utf8Check stray;
    EXPECT_EQ(stray.firstFault(ascii + "\x80" + "bbbbbbbb"), length) << length;

    // A character cut between pieces, with a run on either side.
    Utf8Check cut;
    EXPECT_EQ(cut.firstFault(ascii + "\xC3"), std::string_view::npos) << length;
    EXPECT_FALSE(cut.atCharacterEnd()) << length;
    EXPECT_EQ(cut.firstFault("\xA9" + ascii), std::string_view::npos) << length;
    EXPECT_TRUE(cut.atCharacterEnd()) << length;
  }
}

TEST(Utf8Check, AFaultInsideALongRunIsPlacedExactly) {
  for (std::size_t at = 0; at < 96; ++at) {
    std::string bytes(96, 'a');
    bytes[at] = '\xFF';
    Utf8Check check;
    EXPECT_EQ(check.firstFault(bytes), at) << at;
  }
}
