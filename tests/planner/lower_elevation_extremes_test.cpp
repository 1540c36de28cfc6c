// The lowest of a slice and the highest of a day found exactly from minutes
// worked out only every few minutes, on small fixed elevation curves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "planner/lower_elevation_extremes.h"

namespace {

// A stretch of common minutes [first, end) following `curve`, worked out at
// its first minute and every `stride` minutes.
struct Stretch {
  DayMinutes day;
  std::function<double(int)> curve;
  int workedOut = 0;

  Stretch(int first, int end, int stride, std::function<double(int)> c) : curve(std::move(c)) {
    for (int m = first; m < end; ++m) {
      day.up[static_cast<size_t>(m)] = kBothUp;
      day.lowEl[static_cast<size_t>(m)] = (m - first) % stride == 0 ? Rounded(m) : std::nan("");
    }
  }
  double Rounded(int m) const { return std::round(curve(m) * 100) / 100; }
  WorkOutLowEl WorkOut() {
    return [this](int m) {
      ++workedOut;
      return Rounded(m);
    };
  }
  double Known(int m) const { return day.lowEl[static_cast<size_t>(m)]; }
};

TEST(LowerElevationExtremes, TheLowestOfASliceOnARisingCurveNeedsNoMoreMinutes) {
  // Rising 0.25 degree a minute: the lowest is the slice's first minute.
  Stretch s(300, 600, 4, [](int m) { return (m - 300) * 0.25; });
  SettleLowest(s.day, 362, 36, s.WorkOut());  // 362 is between worked-out minutes
  double lowest = 90;
  for (int m = 362; m < 398; ++m)
    if (!std::isnan(s.Known(m))) lowest = std::min(lowest, s.Known(m));
  EXPECT_DOUBLE_EQ(lowest, s.Rounded(362));
  EXPECT_LE(s.workedOut, 3);
}

TEST(LowerElevationExtremes, TheLowestInsideASliceIsFound) {
  // A dip at minute 417 (the lower of two curves crossing), sampled from 400.
  Stretch s(400, 500, 4, [](int m) { return 20 + 0.2 * std::abs(m - 417); });
  SettleLowest(s.day, 400, 36, s.WorkOut());
  double lowest = 90;
  for (int m = 400; m < 436; ++m)
    if (!std::isnan(s.Known(m))) lowest = std::min(lowest, s.Known(m));
  EXPECT_DOUBLE_EQ(lowest, 20);
  EXPECT_FALSE(std::isnan(s.Known(417)));
}

TEST(LowerElevationExtremes, TheHighestAndItsFirstMinuteOnAFlatTop) {
  // Culmination at 700.4 with a flat top: several minutes round to the same
  // hundredth; the first of them must be worked out.
  Stretch s(500, 900, 4, [](int m) { return 45 - 0.00002 * (m - 700.4) * (m - 700.4) * (m - 700.4) * (m - 700.4) / 100; });
  SettleHighest(s.day, s.WorkOut());
  double highest = -90;
  int first = -1;
  for (int m = 500; m < 900; ++m) {
    const double exact = s.Rounded(m);
    if (exact > highest) highest = exact, first = m;
  }
  double known = -90;
  int knownFirst = -1;
  for (int m = 500; m < 900; ++m)
    if (!std::isnan(s.Known(m)) && s.Known(m) > known) known = s.Known(m), knownFirst = m;
  EXPECT_DOUBLE_EQ(known, highest);
  EXPECT_EQ(knownFirst, first);
  EXPECT_LT(s.workedOut, 300) << "most minutes stay unworked";
}

TEST(LowerElevationExtremes, StretchesAreBoundedOnlyByTheirOwnMinutes) {
  // Two stretches of common minutes with a gap: a stretch's unknown end is
  // not bounded by the other stretch's values.
  Stretch s(100, 140, 4, [](int m) { return m < 120 ? 10.0 : 60.0; });
  for (int m = 120; m < 125; ++m) s.day.up[static_cast<size_t>(m)] = kHomeUp;  // the gap
  s.day.lowEl[125] = s.Rounded(125);
  SettleHighest(s.day, s.WorkOut());
  for (int m = 117; m < 120; ++m) EXPECT_TRUE(std::isnan(s.Known(m))) << "far below the highest: " << m;
  for (int m = 125; m < 140; ++m) EXPECT_DOUBLE_EQ(s.Known(m), 60) << "could be the highest: " << m;
}

TEST(LowerElevationExtremes, ALaterPartOfAWindowMattersOnlyAboveTheEarlierHighest) {
  // The part of a window after midnight, rising 0.25 degree a minute from
  // 10 to 20 degrees, sampled every 4 minutes.
  const auto part = [](int stride) { return Stretch(0, 41, stride, [](int m) { return 10 + m * 0.25; }); };
  // The part before midnight reached 25: nothing here can beat it, and
  // nothing is worked out.
  Stretch below = part(4);
  SettleHighest(below.day, 0, 41, 25, below.WorkOut());
  EXPECT_EQ(below.workedOut, 0);
  // It reached 15: the later part's highest (20 at minute 40) is found, and
  // its first minute.
  Stretch above = part(6);
  SettleHighest(above.day, 0, 41, 15, above.WorkOut());
  EXPECT_EQ(HighestMinute(above.day, 0, 41), 40);
  EXPECT_DOUBLE_EQ(above.Known(40), 20);
  // Only the minutes next to it could pass the floor by their bounds.
  EXPECT_LE(above.workedOut, 12);
}

}  // namespace
