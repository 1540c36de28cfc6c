// Screen pages of a planning table through the whole program: the last rows
// stay on the screen at the end of the table, however the pages were
// turned, and a day added at the end starts a page of its own.
#include <gtest/gtest.h>

#include <string>

#include "console/pckeys.h"
#include "console/screen.h"
#include "tests/menu/selvcore_harness.h"

namespace {

// At 80 degrees south the Sun stays up all day in December (declination
// about -22 degrees: 12 degrees high at midnight), so the Sun table keeps
// every step. Intervals of whole quarter hours add up exactly.
void PolarSummer(SelvcoreRun& run, int interval, int printer) {
  static int dt, pp;
  dt = interval, pp = printer;
  run.Settings([](CoreState& s) {
    s.LAD = 80, s.LAM = 0, s.Lase = 0, s.LAS = 'S';
    s.DT = static_cast<Integer>(dt);
    s.PP = static_cast<Integer>(pp);
  });
}

std::string Hhmm(int minutes) {
  const auto two = [](int v) { return std::string(1, static_cast<char>('0' + v / 10)) + static_cast<char>('0' + v % 10); };
  return two(minutes / 60) + two(minutes % 60);
}

// The Sun table's rows 8 to 22 hold the steps first, first + 1, ... of a
// day that starts at `start` minutes.
void ExpectRows(int start, int firstStep, int rows, int interval) {
  for (int i = 0; i < 15; ++i) {
    const std::string shown = ScreenText(7, 8 + i, 4);
    if (i < rows) {
      EXPECT_EQ(shown, Hhmm(start + (firstStep + i) * interval)) << "row " << 8 + i << "\n" << ScreenDump();
    } else {
      EXPECT_EQ(shown, "    ") << "row " << 8 + i << "\n" << ScreenDump();
    }
  }
}

// From 0130, every 90 minutes the last row of the day (2230) lands on the
// page's last row 22; every 45 minutes too, on the second page.
TEST(TablePages, TheLastRowsStayOnTheScreenAtTheEnd) {
  const struct {
    const char* how;
    int interval, printer;
    const char* keys;  // at the pauses
    int lastPageFirstStep;
  } cases[] = {
      {"a pause after the last row", 90, 0, " ", 0},
      {"continuous scroll", 45, 0, "s", 15},
      {"printing", 90, 1, "", 0},
      {"printing over two pages", 45, 1, "", 15},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    SelvcoreRun run;
    PolarSummer(run, c.interval, c.printer);
    run.keys.Type("c").Type("s").Ext(scan::Home).Type("\r\r\r\r0130\r").Type(c.keys);
    ASSERT_FALSE(run.Run().ended);  // waits at the completion prompt
    EXPECT_EQ(ScreenText(3, 24, 14), "Completed ... ");
    EXPECT_EQ(ScreenText(48, 2, 20), "Wednesday  5/12/2001");
    ExpectRows(90, c.lastPageFirstStep, 15, c.interval);
  }
}

TEST(TablePages, ADayAddedOrTakenBackStartsItsOwnPage) {
  const struct {
    const char* key;
    const char* heading;
  } cases[] = {{"+", "Thursday   6/12/2001"}, {"-", "Tuesday    4/12/2001"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    SelvcoreRun run;
    PolarSummer(run, 120, 0);  // twelve rows a day, from 0000
    run.keys.Type("c").Type("s").Enter().Type(c.key);
    ASSERT_FALSE(run.Run().ended);
    EXPECT_EQ(ScreenText(3, 24, 14), "Completed ... ");
    EXPECT_EQ(ScreenText(48, 2, 20), c.heading);
    ExpectRows(0, 0, 12, 120);
  }
}

}  // namespace
