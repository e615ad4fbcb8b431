/*
 * Checks how a list of names is joined into one phrase, and how it splits into words.
 */
#include "platform/text/listed_names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(ListedNames, CommasBetweenAllButTheLastTwoAndBetweenThose) {
  EXPECT_EQ(listedNames({"Ann"}), "Ann");
  EXPECT_EQ(listedNames({"Ann", "Bob"}), "Ann and Bob");
  EXPECT_EQ(listedNames({"Ann", "Bob", "Cy"}), "Ann, Bob and Cy");
  EXPECT_EQ(listedNames({"Ann", "Bob", "Cy", "Dee"}), "Ann, Bob, Cy and Dee");
  // An empty list is valid input and gives an empty string.
  EXPECT_EQ(listedNames({}), "");
}

TEST(ListedNames, ANameWithBlanksStaysOneWord) {
  // A comma stays on the name before it, while "and" is a word of its own, so three names give
  // four words.
  const std::vector<std::string> want = {"Jo Smith,", "Ann", "and", "Li Wei"};
  EXPECT_EQ(listedWords({"Jo Smith", "Ann", "Li Wei"}), want);
}

}  // namespace
