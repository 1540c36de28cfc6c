#include "live/position_texts.h"

#include <gtest/gtest.h>

namespace {
TEST(PositionTexts, SourceListNumbers) {
  struct Case {
    double az, el;
    const char* text;
  };
  const Case cases[] = {
      {5.07, 45.1, "005.07   45.10"},   {45, -5.3, "045.00  -05.30"},  {245.38, -12.3, "245.38  -12.30"},
      {359.99, 5.1, "359.99   05.10"},  {100, 0, "100.00  0.00"},     {0, -0.01, "000.00  -00.01"},
  };
  for (const Case& c : cases) EXPECT_EQ(SourceRowNumbers(c.az, c.el), c.text) << c.az << " " << c.el;
}

TEST(PositionTexts, OffsetTableEntries) {
  struct Case {
    double az, el, po;
    const char* text;
  };
  const Case cases[] = {
      // Below the horizon: four blanks and the elevation, no offset.
      {123.45, -3.5, 12, "123.45    -3.50  ---"},
      // Above: five blanks and the elevation, then the offset.
      {123.45, 3.5, 12, "123.45     3.50   12"},
      {5.07, 45.1, -89, "  5.07    45.10  -89"},
      {45, -45.75, 90, " 45.00   -45.75  ---"},
      // Exactly on the horizon the seven-character field loses its last digit.
      {45, 0, 5, " 45.00      0.0  ---"},
  };
  for (const Case& c : cases) EXPECT_EQ(OffsetEntryText(c.az, c.el, c.po), c.text) << c.el;
}

TEST(PositionTexts, AzimuthInSixCharacters) {
  EXPECT_EQ(Azimuth6(5.07), "  5.07");
  EXPECT_EQ(Azimuth6(45), " 45.00");
  EXPECT_EQ(Azimuth6(245.38), "245.38");
}
}  // namespace
