// The source list at rest, through the whole program (General Setup,
// "Display Source Target"): it wakes once a second to show the positions of
// the new second, not once for every source, and still takes its keys.
#include <gtest/gtest.h>

#include <string>

#include "console/colors.h"
#include "console/pckeys.h"
#include "console/screen.h"
#include "tests/menu/selvcore_harness.h"

namespace {

TEST(SourceListAtRest, WakesOnceASecond) {
  SelvcoreRun run;
  run.keys.Type("g").Type("d");  // the list, until the script's idle limit
  const int64_t start = run.keys.Now();
  ASSERT_FALSE(run.Run().ended);
  ASSERT_EQ(ScreenText(32, 1, 19), " AVAILABLE SOURCES ") << ScreenDump();
  const int64_t seconds = (run.keys.Now() - start) / 1000000;
  ASSERT_GE(seconds, 60);
  // A wait until the next second each second; a key test on entry, and the
  // menu's own before it.
  EXPECT_GE(run.keys.sleeps, seconds - 1);
  EXPECT_LE(run.keys.sleeps, seconds + 3);
  EXPECT_LE(run.keys.polls, 3);
}

TEST(SourceListAtRest, KeysTypedWhileItRestsAreTaken) {
  {
    SelvcoreRun run;
    // Ten minutes on, typed after five seconds of rest.
    run.keys.Type("g").Type("d").Wait(5000).Type("+");
    ASSERT_FALSE(run.Run().ended);
    EXPECT_EQ(ScreenText(36, 24, 8), "UTC 0925") << ScreenDump();
    EXPECT_EQ(ScreenAttr(36, 24) & 0x0F, LightRed) << "the moment is marked as shifted";
  }
  {
    SelvcoreRun run;
    // F2 chooses the Sun, after three and a half seconds of rest.
    run.keys.Type("g").Type("d").Wait(3500).Ext(scan::F(2));
    ASSERT_FALSE(run.Run().ended);
    EXPECT_EQ(state.SourceName, "Sun");
    EXPECT_EQ(ScreenText(42, 18, 34), "Display Source Target         Sun ") << ScreenDump();
  }
}

}  // namespace
