// The column rule on small fixed days: a window where half the slice's
// minutes or more are common minutes, a partial column where fewer are, near
// misses at home only and at DX only, the elevation shades, and the
// sun-noise mark's stepping over far minutes.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "planner/column_rule.h"
#include "planner/sun_mark.h"

namespace {

struct Span {
  int first, count;  // minutes of the day
  uint8_t up;
  double lowEl;  // where both are up
};

DayMinutes DayOf(const std::vector<Span>& spans) {
  DayMinutes d;
  for (const Span& s : spans)
    for (int m = s.first; m < s.first + s.count; ++m) {
      d.up[static_cast<size_t>(m)] = s.up;
      d.lowEl[static_cast<size_t>(m)] = s.up == kBothUp ? s.lowEl : 0;
    }
  return d;
}

struct RuleCase {
  const char* what;
  std::vector<Span> spans;  // within column 10 (minutes 360..395)
  ColumnState state;
  double lowestEl;
};

TEST(ColumnRule, StatesOfOneSlice) {
  constexpr int kFirst = 10 * kSliceMinutes;
  const RuleCase cases[] = {
      {"nothing up", {}, ColumnState::Down, 0},
      {"both up all through", {{kFirst, kSliceMinutes, kBothUp, 12.5}}, ColumnState::Window, 12.5},
      {"lowest of the slice", {{kFirst, 20, kBothUp, 31}, {kFirst + 20, 16, kBothUp, 29.99}}, ColumnState::Window,
       29.99},
      {"one minute short at the end: still the window",
       {{kFirst, kSliceMinutes - 1, kBothUp, 40}, {kFirst + kSliceMinutes - 1, 1, kHomeUp, 0}},
       ColumnState::Window, 40},
      {"one minute short at the start, DX up longer",
       {{kFirst, 1, kDXUp, 0}, {kFirst + 1, kSliceMinutes - 1, kBothUp, 40}}, ColumnState::Window, 40},
      {"half the slice common", {{kFirst, 18, kHomeUp, 0}, {kFirst + 18, 18, kBothUp, 7}}, ColumnState::Window, 7},
      {"one minute under half: partial", {{kFirst, 19, kHomeUp, 0}, {kFirst + 19, 17, kBothUp, 7}},
       ColumnState::Partial, 0},
      {"a single common minute: partial, not a near miss",
       {{kFirst, 20, kDXUp, 0}, {kFirst + 20, 1, kBothUp, 0.5}, {kFirst + 21, 15, kHomeUp, 0}},
       ColumnState::Partial, 0},
      {"the lowest of the common minutes only", {{kFirst, 10, kDXUp, 0}, {kFirst + 10, 26, kBothUp, 22}},
       ColumnState::Window, 22},
      {"home only all through", {{kFirst, kSliceMinutes, kHomeUp, 0}}, ColumnState::HomeOnly, 0},
      {"DX only all through", {{kFirst, kSliceMinutes, kDXUp, 0}}, ColumnState::DXOnly, 0},
      {"DX only for a few minutes", {{kFirst + 30, 3, kDXUp, 0}}, ColumnState::DXOnly, 0},
      {"home rises as DX sets, equal shares", {{kFirst, 18, kDXUp, 0}, {kFirst + 18, 18, kHomeUp, 0}},
       ColumnState::HomeOnly, 0},
      {"window opens mid slice, home up throughout",
       {{kFirst, 10, kHomeUp, 0}, {kFirst + 10, 26, kBothUp, 5}}, ColumnState::Window, 5},
  };
  for (const RuleCase& c : cases) {
    SCOPED_TRACE(c.what);
    const DayMinutes day = DayOf(c.spans);
    const PlannerColumn col = ColumnOf(day, 10);
    EXPECT_EQ(col.state, c.state);
    int common = 0;
    for (const Span& span : c.spans) common += span.up == kBothUp ? span.count : 0;
    EXPECT_EQ(col.commonMinutes, common);
    EXPECT_EQ(HasCommonMinutes(col), common > 0);
    if (c.state == ColumnState::Window) {
      EXPECT_DOUBLE_EQ(col.lowestEl, c.lowestEl);
    }
    EXPECT_FALSE(col.sun);
    // The neighbours see none of it.
    EXPECT_EQ(ColumnOf(day, 9).state, ColumnState::Down);
    EXPECT_EQ(ColumnOf(day, 11).state, ColumnState::Down);
  }
}

TEST(ColumnRule, ADayTheMoonNeverRisesAtOneStationHasNoWindow) {
  // Home sees the Moon from 0300 to 1500, the DX station never.
  const DayMinutes day = DayOf({{180, 720, kHomeUp, 0}});
  for (int c = 0; c < kPlannerColumns; ++c) {
    const ColumnState expected = (c >= 5 && c < 25) ? ColumnState::HomeOnly : ColumnState::Down;
    EXPECT_EQ(ColumnOf(day, c).state, expected) << c;
  }
}

TEST(ColumnRule, ShadesByTheLowerElevation) {
  EXPECT_EQ(BandOf(0.01), ElevationBand::Low);
  EXPECT_EQ(BandOf(9.99), ElevationBand::Low);
  EXPECT_EQ(BandOf(10), ElevationBand::Middle);
  EXPECT_EQ(BandOf(29.99), ElevationBand::Middle);
  EXPECT_EQ(BandOf(30), ElevationBand::High);
  EXPECT_EQ(BandOf(89.5), ElevationBand::High);
}

TEST(SunMark, FindsTheFirstNearMinuteAtTheFastestClosing) {
  // The distance closes as fast as the stepping assumes: from 40 degrees at
  // minute 0 by one sixtieth of a degree a minute, so it is 30 degrees
  // exactly at minute 600 and no earlier.
  auto distance = [](int m) { return 40 - m * kSeparationDegreesPerMinute; };
  std::vector<int> asked;
  auto separation = [&](int m) {
    asked.push_back(m);
    return distance(m);
  };
  int firstNear = 576;
  while (distance(firstNear) > 30) ++firstNear;
  ASSERT_GE(firstNear, 600);
  ASSERT_LE(firstNear, 601);
  EXPECT_FALSE(SunNearAtSomeMinute(560, kSliceMinutes, 30, separation));  // 560..595: above 30
  EXPECT_TRUE(SunNearAtSomeMinute(576, kSliceMinutes, 30, separation));
  EXPECT_LT(asked.size(), 10u) << "far minutes are stepped over";
  EXPECT_EQ(asked.back(), firstNear);
}

TEST(SunMark, CatchesAClosestApproachInsideTheSlice) {
  // Closest at minute 17 of the slice, 0.2 degree inside the limit there.
  auto separation = [](int m) { return 9.8 + std::fabs(m - 117) * kSeparationDegreesPerMinute; };
  EXPECT_TRUE(SunNearAtSomeMinute(100, kSliceMinutes, 10, separation));
  EXPECT_FALSE(SunNearAtSomeMinute(100, kSliceMinutes, 9.7, separation));
  EXPECT_FALSE(SunNearAtSomeMinute(100, kSliceMinutes, 0, separation)) << "no beam width, no mark";
}

TEST(SunMark, AnUnknownDistanceMarksNothing) {
  EXPECT_FALSE(SunNearAtSomeMinute(0, kSliceMinutes, 30, [](int) { return std::nan(""); }));
}

}  // namespace
