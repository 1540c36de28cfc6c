// What a screen costs while nothing happens: the grid counts as changed only
// when a cell, the cursor's place or its shape really changes; a paced
// refresh shows at most one frame a screen refresh; the waits for the next
// second of the clock or for a key end at the right moment.
#include <gtest/gtest.h>

#include <string>

#include "console/colors.h"
#include "console/crt.h"
#include "console/headless.h"
#include "console/screen.h"

namespace {

constexpr int64_t kMs = 1000;

class IdleTest : public ::testing::Test {
 protected:
  HeadlessConsole console;
  HeadlessPlatform& p = console.platform;
  // Presents a pending change (as a key test does) and tells whether one came.
  bool Presented() {
    const int before = p.presents;
    Refresh();
    return p.presents > before;
  }
};

TEST_F(IdleTest, WritesThatChangeNothingAreNoChange) {
  XYstring(10, 5, "ABC", Yellow, Black);
  GotoXY(3, 4);
  CursorOff();
  ASSERT_TRUE(Presented());
  XYstring(10, 5, "ABC", Yellow, Black);
  CursorOff();
  GotoXY(3, 4);
  TextColor(Yellow);
  screens saved;
  ReadScr(saved);
  WriteScr(saved);
  EXPECT_FALSE(Presented());

  const struct {
    const char* what;
    void (*change)();
  } changes[] = {
      {"a cell", [] { XYstring(10, 5, "ABD", Yellow, Black); }},
      {"a colour", [] { XYstring(10, 5, "ABD", LightRed, Black); }},
      {"the cursor's place", [] { GotoXY(4, 4); }},
      {"the cursor's shape", [] { CursorBig(); }},
      {"text output", [] { Write('x'); }},
  };
  for (const auto& c : changes) {
    c.change();
    EXPECT_TRUE(Presented()) << c.what;
    c.change();
    EXPECT_EQ(Presented(), std::string(c.what) == "text output") << c.what << " again";
  }
}

TEST_F(IdleTest, ClearingABlankScreenIsNoChange) {
  ClrScr();
  ASSERT_TRUE(Presented());
  ClrScr();
  EXPECT_FALSE(Presented());
  TextBackground(Blue);
  ClrScr();
  EXPECT_TRUE(Presented());
}

TEST_F(IdleTest, PacedRefreshShowsAtMostSixtyFramesASecond) {
  const int64_t t0 = p.Now();
  int frame = 0;
  auto change = [&] { XYstring(1, 1, std::to_string(++frame), White, Black); };
  change();
  RefreshPaced();
  EXPECT_EQ(p.presents, 1);
  const struct {
    int64_t at;
    int presents;
  } steps[] = {{0, 1}, {10 * kMs, 1}, {16 * kMs, 1}, {17 * kMs, 2}, {20 * kMs, 2}, {34 * kMs, 3}};
  for (const auto& s : steps) {
    p.SetNow(t0 + s.at);
    change();
    RefreshPaced();
    EXPECT_EQ(p.presents, s.presents) << s.at;
  }
  p.SetNow(t0 + 2000 * kMs);
  RefreshPaced();  // nothing changed: no frame
  EXPECT_EQ(p.presents, 3);
  p.SetNow(t0 - 3600 * 1000 * kMs);  // a clock set back an hour
  change();
  RefreshPaced();
  EXPECT_EQ(p.presents, 4);
}

TEST_F(IdleTest, WaitForTheNextSecondEndsAsTheProgramClockTurns) {
  // The program clock stands at .30 of a second, the system clock at .00.
  ASSERT_TRUE(SetTime(10, 0, 0, 30));
  const int64_t start = p.Now();
  EXPECT_FALSE(KeyPressedBeforeNextSecond());
  EXPECT_GE(p.Now() - start, 700 * kMs);
  EXPECT_LT(p.Now() - start, 700 * kMs + p.pollStepMicros);
  uint16_t h, m, s, c;
  GetTime(h, m, s, c);
  EXPECT_EQ(s, 1);

  p.Wait(200).Type("k");
  const int64_t typed = p.Now() + 200 * kMs;
  EXPECT_TRUE(KeyPressedBeforeNextSecond());
  EXPECT_LT(p.Now(), typed + p.pollStepMicros);
  EXPECT_EQ(ReadKey(), 'k');
}

TEST_F(IdleTest, WaitForTheNextSecondShowsPendingChangesFirst) {
  XYstring(1, 1, "now", White, Black);
  p.Type("k");
  EXPECT_TRUE(KeyPressedBeforeNextSecond());
  EXPECT_EQ(p.presented[0].ch, 'n');
}

TEST_F(IdleTest, AwaitKeyLeavesTheKeyToRead) {
  p.Wait(5000).Type("q");
  const int64_t start = p.Now();
  AwaitKey();
  EXPECT_GE(p.Now() - start, 5000 * kMs);
  EXPECT_EQ(ReadKey(), 'q');
}

}  // namespace
