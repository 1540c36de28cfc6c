// The window now or next, against the planner's own minutes of the same
// days: the same first and last common minute, across midnight too, and
// nothing where the Moon never rises at one station.
#include "planner/window_ahead.h"

#include <gtest/gtest.h>

#include <vector>

#include "planner/minute_sweep.h"
#include "tests/planner/planner_fixture.h"

namespace {

class WindowAheadTest : public PlannerTest {
 protected:
  static PlannerSettings Settings(double minEl = 0) { return {.minElDeg = minEl, .sunLimitDeg = 0}; }

  // Common minutes of `days` days from dn on, swept a whole day at a time.
  static std::vector<bool> Common(double dn, int days, double minEl) {
    std::vector<bool> out;
    for (int d = 0; d < days; ++d) {
      DayMinutes m;
      SweepDay(dn + d, minEl, m);
      for (uint8_t up : m.up) out.push_back(up == kBothUp);
    }
    return out;
  }
  static long Index(const DayMinute& m, double dn) { return static_cast<long>(m.dn - dn) * kMinutesPerDay + m.minute; }
};

TEST_F(WindowAheadTest, NowAndNextMatchTheDaysMinutes) {
  for (double minEl : {0.0, 5.0}) {
    int windows = 0;
    for (int day : {3, 12, 20}) {
      SCOPED_TRACE(std::to_string(minEl) + " on " + std::to_string(day));
      const double dn = ref::DayNumber(2001, 12, day);
      const std::vector<bool> common = Common(dn, 4, minEl);
      // Every window that starts on the first day, asked for from inside it
      // and from the minute before it.
      for (long s = 1; s < kMinutesPerDay; ++s) {
        if (!common[static_cast<size_t>(s)] || common[static_cast<size_t>(s - 1)]) continue;
        long e = s;
        while (common[static_cast<size_t>(e)]) ++e;
        ++windows;
        SCOPED_TRACE(s);

        const WindowAhead next = FindWindowAhead(dn, static_cast<int>(s - 1), Settings(minEl));
        ASSERT_EQ(next.kind, WindowAhead::Kind::Next);
        EXPECT_EQ(Index(next.start, dn), s);
        ASSERT_TRUE(next.endKnown);
        EXPECT_EQ(Index(next.end, dn), e);
        EXPECT_EQ(next.lengthMinutes, e - s);

        const long inside = (s + e) / 2;
        if (inside >= kMinutesPerDay) continue;
        const WindowAhead now = FindWindowAhead(dn, static_cast<int>(inside), Settings(minEl));
        ASSERT_EQ(now.kind, WindowAhead::Kind::Now);
        ASSERT_TRUE(now.endKnown);
        EXPECT_EQ(Index(now.end, dn), e);
        EXPECT_EQ(now.minutesLeft, e - inside);
      }
    }
    EXPECT_GT(windows, 1) << minEl;
  }
}

TEST_F(WindowAheadTest, AWindowOverMidnightEndsOnTheNextDay) {
  // Look through a fortnight for a window still open at 23:59.
  for (int day = 1; day <= 14; ++day) {
    const double dn = ref::DayNumber(2001, 12, day);
    const std::vector<bool> common = Common(dn, 2, 0);
    if (!common[kMinutesPerDay - 1] || !common[kMinutesPerDay]) continue;
    long e = kMinutesPerDay;
    while (common[static_cast<size_t>(e)]) ++e;
    const WindowAhead w = FindWindowAhead(dn, kMinutesPerDay - 1, Settings());
    ASSERT_EQ(w.kind, WindowAhead::Kind::Now);
    ASSERT_TRUE(w.endKnown);
    EXPECT_EQ(w.end.dn, dn + 1);
    EXPECT_EQ(Index(w.end, dn), e);
    EXPECT_EQ(w.minutesLeft, e - (kMinutesPerDay - 1));
    return;
  }
  FAIL() << "no window across midnight in the fortnight";
}

TEST_F(WindowAheadTest, NoneWhereTheMoonStaysBelowOneHorizon) {
  // Longyearbyen at the December 2001 new moon: the Moon far south for days.
  state.N2 = Radians(78, 13, 0, 'N');
  state.E2 = Radians(15, 38, 0, 'E');
  const WindowAhead w = FindWindowAhead(ref::DayNumber(2001, 12, 14), 600, Settings());
  EXPECT_EQ(w.kind, WindowAhead::Kind::None);
  EXPECT_FALSE(w.endKnown);
}

}  // namespace
