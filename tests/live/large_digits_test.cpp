#include "live/large_digits.h"

#include "live_test_support.h"

namespace {
class LargeDigits : public LiveScreen {};

TEST_F(LargeDigits, EachDigitOfBothFontsAsDrawn) {
  for (int d = 0; d < 10; ++d) {
    state.XC = 3;
    state.YC = 2;
    state.Position = static_cast<int16_t>(d);
    Search();
    EXPECT_EQ(LargeDigitAt(3, 2), d);
    state.XC = 20;
    state.YC = 10;
    SmallSearch();
    EXPECT_EQ(SmallDigitAt(20, 10), d);
  }
}

TEST_F(LargeDigits, TheNamedProceduresDrawTheirDigitInTheCurrentColour) {
  void (*const large[])() = {Zero, One, Two, Three, Four, Five, Six, Seven, Eight, Nine};
  void (*const small[])() = {SmallZero, SmallOne, SmallTwo, SmallThree, SmallFour,
                             SmallFive, SmallSix, SmallSeven, SmallEight, SmallNine};
  TextColor(LightRed);
  for (int d = 0; d < 10; ++d) {
    state.XC = static_cast<int16_t>(1 + 7 * d);
    state.YC = 1;
    large[d]();
    EXPECT_EQ(LargeDigitAt(1 + 7 * d, 1), d);
    state.YC = 10;
    small[d]();
    EXPECT_EQ(SmallDigitAt(1 + 7 * d, 10), d);
  }
  EXPECT_EQ(Foreground(1, 1), LightRed);
  EXPECT_EQ(Foreground(5, 6), LightRed);
}

TEST_F(LargeDigits, ADigitOverAnotherLeavesNoTrace) {
  state.XC = 10;
  state.YC = 5;
  state.Position = 8;
  Search();
  state.Position = 1;
  Search();
  EXPECT_EQ(LargeDigitAt(10, 5), 1);
  state.Position = 8;
  SmallSearch();
  state.Position = 1;
  SmallSearch();
  EXPECT_EQ(SmallDigitAt(10, 5), 1);
}

TEST_F(LargeDigits, PositionOutsideTheDigitsDrawsNothing) {
  const std::string before = ScreenDump();
  state.XC = 10;
  state.YC = 5;
  for (int16_t pos : {int16_t{10}, int16_t{-1}}) {
    state.Position = pos;
    Search();
    SmallSearch();
  }
  EXPECT_EQ(ScreenDump(), before);
}

TEST_F(LargeDigits, AnglesSplitIntoDigits) {
  struct Case {
    double az, el;
    std::array<int, 5> ai;
    std::array<int, 4> ei;
  };
  const Case cases[] = {
      {5.07, 3.25, {0, 0, 5, 0, 7}, {0, 3, 2, 5}},
      {245.38, 45.5, {2, 4, 5, 3, 8}, {4, 5, 5, 0}},
      {360, 0.5, {3, 6, 0, 0, 0}, {0, 0, 5, 0}},
      {0.004, 0, {0, 0, 0, 0, 0}, {0, 0, 0, 0}},
      {99.995, 89.999, {1, 0, 0, 0, 0}, {9, 0, 0, 0}},  // rounding carries into the next digit
  };
  for (const Case& c : cases) {
    state.AZ0 = c.az;
    state.EL0 = c.el;
    AzElSearchConvert();
    EXPECT_EQ((std::array<int, 5>{state.AI1, state.AI2, state.AI3, state.AI4, state.AI5}), c.ai) << c.az;
    EXPECT_EQ((std::array<int, 4>{state.EI1, state.EI2, state.EI3, state.EI4}), c.ei) << c.el;
  }
}

TEST_F(LargeDigits, MonthNames) {
  const char* names[] = {"January", "February", "March",     "April",   "May",      "June",
                         "July",    "August",   "September", "October", "November", "December"};
  for (int m = 1; m <= 12; ++m) {
    state.iword = m;
    ScreenDate();
    EXPECT_EQ(state.MonthString.str(), names[m - 1]);
  }
  for (int bad : {0, 13}) {
    state.iword = bad;
    ScreenDate();
    EXPECT_EQ(state.MonthString.str(), "December");
  }
}

TEST_F(LargeDigits, MoonBoxReplacesTheTargetBox) {
  XYstring(1, 23, "  Calibrating   ", White, Black);
  MoonName();
  EXPECT_EQ(Cp437ToUtf8(ScreenText(1, 22, 16)), "╔══════╗        ");
  EXPECT_EQ(Cp437ToUtf8(ScreenText(1, 23, 16)), "║ Moon ║        ");
  EXPECT_EQ(Cp437ToUtf8(ScreenText(1, 24, 16)), "╚══════╝        ");
  EXPECT_EQ(Foreground(3, 23), White);
  EXPECT_EQ(Foreground(1, 22), Green);
  EXPECT_EQ(TextAttr() & 0x0F, White);
}
}  // namespace
