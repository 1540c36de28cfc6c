#include "live/periods.h"

#include <gtest/gtest.h>

namespace {
TEST(Periods, StartsAndPhasesForEachPeriodLength) {
  struct Case {
    int period, minute, second;
    int start;  // 0 none, 1 first, 2 second
    int phase;
  };
  const Case cases[] = {
      {0, 7, 0, 1, 1},   {0, 7, 29, 0, 1},  {0, 7, 30, 2, 2},  {0, 7, 59, 0, 2},
      {1, 6, 0, 1, 1},   {1, 6, 59, 0, 1},  {1, 7, 0, 2, 2},   {1, 59, 59, 0, 2},
      {2, 8, 0, 1, 1},   {2, 9, 59, 0, 1},  {2, 10, 0, 2, 2},  {2, 11, 59, 0, 2}, {2, 9, 0, 0, 1},
      {3, 0, 0, 1, 1},   {3, 2, 29, 0, 1},  {3, 2, 30, 2, 2},  {3, 4, 59, 0, 2},  {3, 55, 0, 1, 1},
      {3, 57, 30, 2, 2}, {3, 2, 0, 0, 1},
      {7, 7, 0, 2, 2},   {-1, 6, 0, 1, 1},  // unknown lengths behave as one minute
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PeriodStart(c.period, c.minute, c.second), c.start) << c.period << " " << c.minute << ":" << c.second;
    EXPECT_EQ(PeriodPhase(c.period, c.minute, c.second), c.phase) << c.period << " " << c.minute << ":" << c.second;
  }
}

TEST(Periods, EverySecondOfAnHourHasExactlyTheStartsOfItsCycle) {
  const int startsPerHour[] = {120, 60, 30, 24};
  for (int period = 0; period <= 3; ++period) {
    int starts = 0, changes = 0, previous = PeriodPhase(period, 59, 59);
    for (int m = 0; m < 60; ++m) {
      for (int s = 0; s < 60; ++s) {
        if (PeriodStart(period, m, s) != 0) ++starts;
        const int phase = PeriodPhase(period, m, s);
        if (phase != previous) {
          ++changes;
          EXPECT_EQ(PeriodStart(period, m, s), phase);  // a phase changes only where a period starts
        }
        previous = phase;
      }
    }
    EXPECT_EQ(starts, startsPerHour[period]);
    EXPECT_EQ(changes, startsPerHour[period]);
  }
}

TEST(Periods, Texts) {
  EXPECT_EQ(PeriodText(0), "30 Second Sequence  ");
  EXPECT_EQ(PeriodText(1), "1 Minute Sequence   ");
  EXPECT_EQ(PeriodText(2), "2 Minute Sequence   ");
  EXPECT_EQ(PeriodText(3), "2\xAB Minute Sequence  ");
  EXPECT_TRUE(PeriodText(4).empty());
  for (int p = 0; p <= 3; ++p) EXPECT_EQ(PeriodText(p).size(), 20u);
}

TEST(Periods, AnnouncementsByTxAndSequence) {
  struct Case {
    int tx, sequence;
    Color colour;
    const char* word;
    const char* name;
    int hz, after;
  };
  const Case cases[] = {
      {1, 1, LightRed, "Transmit  ", "1st Period", 800, 2},
      {1, 2, LightCyan, "Receive   ", "2nd Period", 400, 1},
      {2, 2, LightRed, "Transmit  ", "2nd Period", 800, 2},
      {2, 1, LightCyan, "Receive   ", "1st Period", 400, 1},
      {0, 1, LightCyan, "Receive   ", "1st Period", 400, 1},
  };
  for (const Case& c : cases) {
    const Announcement a = Announce(c.tx, c.sequence);
    EXPECT_EQ(a.colour, c.colour);
    EXPECT_EQ(a.word, c.word);
    EXPECT_EQ(a.name, c.name);
    EXPECT_EQ(a.hz, c.hz);
    EXPECT_EQ(a.sequenceAfter, c.after);
  }
  EXPECT_EQ(ClockColour(2), LightRed);
  EXPECT_EQ(ClockColour(1), LightCyan);
}
}  // namespace
