#include "sheet/text_numbers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Enough texts to grow the table many times over and to share the low bits
// of many hash codes: each keeps its number, found again by its text alone.
TEST(TextNumbers, EachTextKeepsTheNumberItWasFirstGiven) {
  TextNumbers numbers;
  std::vector<std::string> texts = {"", "a", "ab", "b"};
  for (int index = 0; index < 20000; ++index) texts.push_back("night-" + std::to_string(index));
  for (std::size_t index = 0; index < texts.size(); ++index) {
    const TextNumbers::Numbered numbered = numbers.number(texts[index]);
    EXPECT_TRUE(numbered.isNew) << texts[index];
    EXPECT_EQ(numbered.number, index) << texts[index];
  }
  ASSERT_EQ(numbers.size(), texts.size());
  for (std::size_t index = texts.size(); index-- > 0;) {
    const TextNumbers::Numbered again = numbers.number(std::string(texts[index]));
    EXPECT_FALSE(again.isNew) << texts[index];
    EXPECT_EQ(again.number, index) << texts[index];
    EXPECT_EQ(numbers.text(again.number), texts[index]);
  }
  EXPECT_EQ(numbers.size(), texts.size());
}
