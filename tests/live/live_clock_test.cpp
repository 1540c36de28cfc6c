// The live screens read the computer clock and take it as UTC or as home
// local time, as the settings say it keeps time.
#include "live/live_clock.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "console/crt.h"
#include "console/headless.h"
#include "shared/state.h"

namespace {

std::string Show(const ClockReading& r) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", r.year, r.month, r.day, r.hour, r.minute,
                r.second);
  return buf;
}

TEST(LiveClock, ReadsTheComputerClockAsItKeepsTime) {
  HeadlessConsole console;
  console.platform.SetNowUtc(1996, 2, 29, 14, 40, 7);
  console.platform.localOffsetSeconds = 9 * 3600 + 1800;
  state.GMT = 9.5;
  state.T = 0;

  // Clock on home local time.
  SetClockKeepsLocal(true);
  state.ComputerTime = 'L';
  EXPECT_EQ(Show(ReadClockConsistent()), "1996-03-01 00:10:07");
  EXPECT_EQ(Show(LiveUtcNow()), "1996-02-29 14:40:07");
  EXPECT_EQ(Show(LiveLocalNow()), "1996-03-01 00:10:07");

  // Clock on UTC.
  SetClockKeepsLocal(false);
  state.ComputerTime = 'U';
  EXPECT_EQ(Show(ReadClockConsistent()), "1996-02-29 14:40:07");
  EXPECT_EQ(Show(LiveUtcNow()), "1996-02-29 14:40:07");
  EXPECT_EQ(Show(LiveLocalNow()), "1996-03-01 00:10:07");
}

}  // namespace
