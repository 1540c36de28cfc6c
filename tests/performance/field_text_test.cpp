#include <gtest/gtest.h>

#include <cmath>

#include "performance/field_text.h"

namespace {

TEST(FieldText, AsValueWidthDecimalsWhenItFits) {
  EXPECT_EQ(FieldText(-11.3, 2, 2, 6), "-11.30");
  EXPECT_EQ(FieldText(5.3, 2, 2, 6), "5.30");
  EXPECT_EQ(FieldText(1000, 4, 0, 6), "1000");
  EXPECT_EQ(FieldText(0.5, 1, 1, 5), "0.5");
}

TEST(FieldText, FewerDecimalsBeforeOverflowingItsCells) {
  EXPECT_EQ(FieldText(-112.345, 2, 2, 6), "-112.3");
  EXPECT_EQ(FieldText(-12345.6, 2, 2, 6), "-12346");
}

TEST(FieldText, PlaceholderForNoValueOrNoRoom) {
  EXPECT_EQ(FieldText(std::nullopt, 2, 2, 6), "--.--");
  EXPECT_EQ(FieldText(NAN, 3, 1, 7), "--.-");
  EXPECT_EQ(FieldText(INFINITY, 4, 0, 4), "--");
  EXPECT_EQ(FieldText(1e30, 4, 0, 6), "--");
  EXPECT_EQ(FieldText(std::nullopt, 1, 1, 3), "---");
}

}  // namespace
