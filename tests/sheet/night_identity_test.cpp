/*
 * Checks that a thousand generated identities are distinct, well-formed version 4 UUIDs, and that
 * the form check takes either letter case but refuses missing hyphens, a lost or added character,
 * a letter past f and another separator.
 */
#include "sheet/night_identity.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(NightIdentity, EveryNewNightGetsARandomUuidOfItsOwn) {
  std::set<std::string> seen;
  for (int night = 0; night < 1000; ++night) {
    const std::string identity = newNightIdentity();
    ASSERT_TRUE(isNightIdentity(identity)) << identity;
    EXPECT_EQ(identity[14], '4') << identity;  // version 4: random
    // The variant's two top bits are 1 and 0, which leaves 8 to b for this digit.
    EXPECT_NE(std::string("89ab").find(identity[19]), std::string::npos) << identity;
    EXPECT_TRUE(seen.insert(identity).second) << identity;
  }
}

TEST(NightIdentity, OnlyTheUuidFormIsANightIdentity) {
  for (const char* text :
       {"3f2b8c1e-5d7a-4e09-b1c6-0a9d2e4f7b13", "3F2B8C1E-5D7A-4E09-B1C6-0A9D2E4F7B13"}) {
    EXPECT_TRUE(isNightIdentity(text)) << text;
  }
  for (const char* text :
       {"", "3f2b8c1e5d7a4e09b1c60a9d2e4f7b13", "3f2b8c1e-5d7a-4e09-b1c6-0a9d2e4f7b1",
        "3f2b8c1e-5d7a-4e09-b1c6-0a9d2e4f7b13 ", "3f2b8c1g-5d7a-4e09-b1c6-0a9d2e4f7b13",
        "3f2b8c1e-5d7a-4e09-b1c6+0a9d2e4f7b13"}) {
    EXPECT_FALSE(isNightIdentity(text)) << text;
  }
}

}  // namespace
