/*
 * Offers names and totals one by one to a BestTotal and checks which total and names it ends up
 * holding, ties included.
 */
#include "screens/best_total.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(BestTotal, AHigherTotalReplacesTheTieBeforeIt) {
  BestTotal best;
  best.offer("Ann", 120);
  best.offer("Bob", 120);
  best.offer("Cy", 150);
  best.offer("Dee", 150);
  best.offer("Eve", 90);
  EXPECT_EQ(best.total, 150);
  EXPECT_EQ(best.names, (std::vector<std::string>{"Cy", "Dee"}));
}

TEST(BestTotal, BowlersWithoutAPinTieAtNothing) {
  BestTotal best;
  best.offer("Ann", 0);
  best.offer("Bob", 0);
  EXPECT_EQ(best.total, 0);
  EXPECT_EQ(best.names, (std::vector<std::string>{"Ann", "Bob"}));
}

// Ann's -12 must be taken although it is below 0, so an untouched BestTotal must not act as a
// score of 0.
TEST(BestTotal, ABestBelowNothingIsTheFirstOfferedOnward) {
  BestTotal best;
  best.offer("Ann", -12);
  best.offer("Bob", -30);
  best.offer("Cy", -12);
  EXPECT_EQ(best.total, -12);
  EXPECT_EQ(best.names, (std::vector<std::string>{"Ann", "Cy"}));
}

}  // namespace
