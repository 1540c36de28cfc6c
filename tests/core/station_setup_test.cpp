#include "core/station_setup.h"

#include <gtest/gtest.h>

#include "core/startup.h"
#include "shared/state.h"

namespace {

class StationSetupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    state = SharedState{};
    Set_Values();
  }
};

TEST_F(StationSetupTest, FreqBandFollowsTheBandTable) {
  const struct {
    int b;
    double band;
  } cases[] = {{1, -50e6},   {2, -144e6},  {3, -432e6},  {4, -1296e6},  {5, -2304e6},
               {6, -3300e6}, {7, -5600e6}, {8, -10000e6}, {9, -24000e6}};
  for (const auto& c : cases) {
    state.B = static_cast<Integer>(c.b);
    Freq_Band();
    EXPECT_EQ(state.BAND, c.band) << c.b;
  }
  for (int unknown : {0, 10, -1, 32767}) {
    state.BAND = -144e6;
    state.B = static_cast<Integer>(unknown);
    Freq_Band();
    EXPECT_EQ(state.BAND, -144e6) << "band " << unknown << " leaves BAND as it was";
  }
}

TEST_F(StationSetupTest, NineBandPressesFrom144ComeBackTo144) {
  state.B = 2;
  const int expected[] = {432, 1296, 2304, 3300, 5600, 10000, 24000, 50, 144};
  for (int mhz : expected) {
    NextBand();
    EXPECT_EQ(state.BAND, -mhz * 1e6);
    EXPECT_EQ(BandMHz(state.B), mhz);
  }
}

TEST_F(StationSetupTest, CyclesWrapAndBringUnknownValuesBack) {
  struct Case {
    const char* name;
    Integer* field;
    void (*next)();
    Integer from, to;
  };
  const Case cases[] = {
      {"band 9", &state.B, NextBand, 9, 1},
      {"band from file 12", &state.B, NextBand, 12, 1},
      {"band from file -3", &state.B, NextBand, -3, 1},
      {"mount 1", &state.AntennaeMount, NextMount, 1, 2},
      {"mount 3", &state.AntennaeMount, NextMount, 3, 1},
      {"mount from file 0", &state.AntennaeMount, NextMount, 0, 1},
      {"mount from file 7", &state.AntennaeMount, NextMount, 7, 1},
      {"period 2", &state.Period, NextPeriod, 2, 3},
      {"period 3", &state.Period, NextPeriod, 3, 0},
      {"period from file -1", &state.Period, NextPeriod, -1, 0},
      {"period from file 32767", &state.Period, NextPeriod, 32767, 0},
      {"printer 0", &state.PP, NextPrinterMode, 0, 1},
      {"printer 3", &state.PP, NextPrinterMode, 3, 0},
      {"printer from file 9", &state.PP, NextPrinterMode, 9, 0},
      {"sound 0", &state.SoundKey, ToggleSound, 0, 1},
      {"sound 1", &state.SoundKey, ToggleSound, 1, 0},
      {"sound from file 5", &state.SoundKey, ToggleSound, 5, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    *c.field = c.from;
    c.next();
    EXPECT_EQ(*c.field, c.to);
  }
}

TEST_F(StationSetupTest, SequenceToggleSetsTxAndSequence) {
  for (const auto& [from, to] : {std::pair{1, 2}, {2, 1}, {0, 1}, {9, 1}}) {
    state.Tx = static_cast<Integer>(from);
    state.Sequence = 7;
    ToggleSequence();
    EXPECT_EQ(state.Tx, to);
    EXPECT_EQ(state.Sequence, to);
  }
}

TEST_F(StationSetupTest, WinterAndSummer) {
  state.T = 0;
  Time_Change();
  EXPECT_EQ(state.T, 1);
  EXPECT_EQ(state.TIME, "Summer");
  Time_Change();
  EXPECT_EQ(state.T, 0);
  EXPECT_EQ(state.TIME, "Winter");
  state.T = 5;
  state.TIME = "Summer";
  Local();
  EXPECT_EQ(state.TIME, "Summer") << "an unknown T leaves TIME alone";
  Time_Change();
  EXPECT_EQ(state.T, 0);
  EXPECT_EQ(state.TIME, "Winter");
}

TEST_F(StationSetupTest, PrinterLayoutByMode) {
  state.TopMarginTemp = 4, state.BottomMarginTemp = 6, state.PageLengthTemp = 60;
  const struct {
    Integer pp, top, bottom, length;
  } cases[] = {{1, 1, 5, 68}, {2, 1, 1, 70}, {3, 4, 6, 60}};
  for (const auto& c : cases) {
    state.PP = c.pp;
    state.TopMargin = state.BottomMargin = state.PageLength = 99;
    ApplyPrinterLayout();
    EXPECT_EQ(state.TopMargin, c.top) << c.pp;
    EXPECT_EQ(state.BottomMargin, c.bottom) << c.pp;
    EXPECT_EQ(state.PageLength, c.length) << c.pp;
  }
  for (Integer pp : {0, 7}) {
    state.PP = pp;
    state.TopMargin = 9;
    ApplyPrinterLayout();
    EXPECT_EQ(state.TopMargin, 9) << "mode " << pp << " leaves the layout";
  }
}

TEST_F(StationSetupTest, HomePositionInRadians) {
  state.LAD = 37, state.LAM = 30, state.Lase = 0, state.LAS = 'S';
  state.LOD = 0, state.LOM = 0, state.Lose = 36, state.LOS = 'w';
  HomePositionFromDms();
  EXPECT_NEAR(state.N1, -0.654498469, 1e-9);
  EXPECT_NEAR(state.E1, -0.01 * 0.01745329252, 1e-15);  // 36 s = 0.01 degree west
  EXPECT_EQ(state.N, state.N1);
  EXPECT_EQ(state.E, state.E1);
}

}  // namespace
