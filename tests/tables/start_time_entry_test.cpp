// The UTC start of the date entry through the whole program: a half-typed
// time is never taken as another one. Enter on it rings the bell and the
// field waits for its last digit; Backspace to the first position shows the
// time Enter then keeps. The table's rows say which time it started from.
#include <gtest/gtest.h>

#include <string>

#include "console/crt.h"
#include "console/pckeys.h"
#include "console/screen.h"
#include "tests/menu/selvcore_harness.h"

namespace {

// At 80 degrees south the Sun stays up all of a December day, so the Sun
// table keeps every hourly step from the start time on.
void PolarSummer(SelvcoreRun& run) {
  run.Settings([](CoreState& s) {
    s.LAD = 80, s.LAM = 0, s.Lase = 0, s.LAS = 'S';
    s.DT = 60;
    s.PP = 0;
  });
}

// The Sun table's date entry, Home, and the four date fields kept.
void ToTheStartTime(SelvcoreRun& run) { run.keys.Type("c").Type("s").Ext(scan::Home).Type("\r\r\r\r"); }

TEST(StartTimeEntry, EnterOnThreeDigitsRingsAndWaitsForTheFourth) {
  SelvcoreRun run;
  PolarSummer(run);
  ToTheStartTime(run);
  run.keys.Type("200\r");
  ASSERT_FALSE(run.Run().ended);  // still in the field
  EXPECT_EQ(run.keys.bells, 1);
  EXPECT_EQ(ScreenText(65, 17, 4), "2000");  // three typed digits and the kept last one
  EXPECT_EQ(WhereX(), 68);                   // on the fourth position
  EXPECT_EQ(WhereY(), 17);
  EXPECT_EQ(ScreenText(70, 17, 4), "Year");  // the entry has not moved on
}

TEST(StartTimeEntry, TheFourthDigitThenStartsTheTableThere) {
  SelvcoreRun run;
  PolarSummer(run);
  ToTheStartTime(run);
  run.keys.Type("200\r0\r");  // the refused Enter, the last digit, the year kept
  ASSERT_FALSE(run.Run().ended);  // waits at the completion prompt
  EXPECT_EQ(run.keys.bells, 1);
  EXPECT_EQ(ScreenText(3, 24, 14), "Completed ... ");
  const char* rows[] = {"2000", "2100", "2200", "2300"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(ScreenText(7, 8 + i, 4), rows[i]) << ScreenDump();
  EXPECT_EQ(ScreenText(7, 12, 4), "    ");
}

TEST(StartTimeEntry, BackspaceToTheFirstPositionShowsTheTimeEnterKeeps) {
  SelvcoreRun run;
  PolarSummer(run);
  ToTheStartTime(run);
  run.keys.Type("12\x08\x08");
  ASSERT_FALSE(run.Run().ended);
  EXPECT_EQ(ScreenText(65, 17, 4), "0000");  // first use: 0000 is offered
  EXPECT_EQ(WhereX(), 65);
  EXPECT_EQ(run.keys.bells, 0);

  SelvcoreRun again;
  PolarSummer(again);
  ToTheStartTime(again);
  again.keys.Type("12\x08\r\r");  // back to the second position: Enter refused
  again.keys.Type("\x08\r\r");    // back to the first: Enter keeps 0000, year kept
  ASSERT_FALSE(again.Run().ended);  // waits at the end of the first page
  EXPECT_EQ(again.keys.bells, 2);
  EXPECT_EQ(ScreenText(7, 8, 4), "0000");
  EXPECT_EQ(ScreenText(7, 9, 4), "0100");
}

}  // namespace
