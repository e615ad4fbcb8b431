/*
 * Checks that padding counts screen columns, not bytes, and that text wider than its field comes
 * back uncut.
 */
#include "platform/text/text_alignment.h"

#include <gtest/gtest.h>

#include "support/scoped_locale.h"

namespace {

// 田中 takes four columns in UTF-8, its six bytes six a byte at a time.
constexpr const char* kWideName = "\xe7\x94\xb0\xe4\xb8\xad";

TEST(TextAlignment, PadsByColumnsNotBytes) {
  ScopedLocale locale(kUtf8Locale);
  EXPECT_EQ(rightAligned(kWideName, 6), std::string("  ") + kWideName);
  // Five bytes but four columns, so a field of 6 leaves two spaces.
  EXPECT_EQ(leftAligned("Jos\xc3\xa9", 6), "Jos\xc3\xa9  ");
  EXPECT_EQ(rightAligned("300", 5), "  300");
}

TEST(TextAlignment, WiderTextStaysWhole) {
  EXPECT_EQ(rightAligned("Annabelle", 4, true), "Annabelle");
  EXPECT_EQ(leftAligned("Annabelle", 4, true), "Annabelle");
}

TEST(TextAlignment, UTF8TextIsMeasuredInUTF8WhateverTheLocale) {
  ScopedLocale locale("C");
  EXPECT_EQ(rightAligned(kWideName, 6, true), std::string("  ") + kWideName);
  // Read by the byte, the six bytes count as six columns, so 8 leaves two spaces.
  if (textReadByTheByte()) {
    EXPECT_EQ(rightAligned(kWideName, 8), std::string("  ") + kWideName);
  }
}

}  // namespace
