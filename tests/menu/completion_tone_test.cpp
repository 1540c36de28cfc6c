// The tone of a finished table through the whole program: it sounds with or
// without a sound device, and the program waits its 50 ms only where it is
// heard as a tone; where it can only ring the bell nothing waits.
#include <gtest/gtest.h>

#include <string>

#include "console/screen.h"
#include "tests/menu/selvcore_harness.h"

namespace {

TEST(CompletionTone, TheProgramWaitsForTheToneOnlyWhereItIsHeard) {
  for (const bool device : {true, false}) {
    SCOPED_TRACE(device ? "with a sound device" : "without one");
    SelvcoreRun run;
    run.keys.soundDevice = device;
    // At 80 degrees south the Sun is up all day in December: twelve rows at
    // 120 minutes fill less than a page, so the only tone is the completion's.
    run.Settings([](CoreState& s) {
      s.LAD = 80, s.LAM = 0, s.Lase = 0, s.LAS = 'S';
      s.DT = 120;
      s.PP = 0;
    });
    run.keys.Type("c").Type("s").Enter();
    ASSERT_FALSE(run.Run().ended);  // waits at the completion prompt
    ASSERT_EQ(ScreenText(3, 24, 14), "Completed ... ");

    const auto& tones = run.keys.tones;
    ASSERT_EQ(tones.size(), 2u);
    EXPECT_EQ(tones[0].hz, 800);
    EXPECT_EQ(tones[1].hz, 0);
    EXPECT_EQ(tones[1].atMicros - tones[0].atMicros, device ? 50000 : 0);
    int tonePauses = 0;
    for (const auto& p : run.keys.pauses)
      if (p.screen.find("Completed ... ") != std::string::npos) ++tonePauses;
    EXPECT_EQ(tonePauses, device ? 1 : 0);
  }
}

}  // namespace
