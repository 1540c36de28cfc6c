#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/colors.h"
#include "console/crt.h"
#include "console/headless.h"
#include "console/pckeys.h"
#include "console/screen.h"
#include "core/startup.h"
#include "performance/performance.h"
#include "screen_checks.h"
#include "shared/state.h"

namespace {

constexpr uint8_t kMarker = 223;

class YFactorScreen : public ::testing::Test {
 protected:
  HeadlessConsole console;
  HeadlessPlatform& keys = console.platform;

  void SetUp() override {
    state = SharedState{};
    Set_Values();
    state.B = 2;
    state.Ant_Gain = 20;
  }

  bool Run() {
    try {
      YNoise();
      return true;
    } catch (const ScriptEnded&) {
      return false;
    }
  }

  // Where the yellow (cursor) marker is, (0, 0) when none.
  static std::pair<int, int> CursorMarker() {
    for (int y = 1; y <= 25; ++y) {
      for (int x = 1; x <= 80; ++x) {
        if (ScreenChar(x, y) == kMarker && ScreenAttr(x, y) == Attr(Yellow, Black)) return {x, y};
      }
    }
    return {0, 0};
  }

};

TEST_F(YFactorScreen, StartValuesAt144MHz) {
  EXPECT_FALSE(Run());
  EXPECT_EQ(ScreenText(3, 1, 33), "VORDA COSMIC RADIO NOISE SOURCES.");
  EXPECT_EQ(ScreenAttr(49, 1), Attr(LightGreen, Black));
  EXPECT_EQ(ScreenText(29, 20, 24), "Calculations for 144 MHz");
  EXPECT_EQ(ScreenText(17, 9, 11), "Sagittarius");
  EXPECT_EQ(ScreenAttr(17, 9), Attr(LightRed, Black));
  EXPECT_EQ(ScreenText(17, 13, 8), "Aquarius");
  EXPECT_EQ(ScreenAttr(17, 13), Attr(LightCyan, Black));
  EXPECT_EQ(ScreenText(59, 9, 8), "20.0 dBi");
  EXPECT_EQ(ScreenText(60, 13, 7), "8.50 dB");
  // Tr = 15.26 K, ending in column 46; F = 0.223 dB.
  EXPECT_EQ(ScreenText(41, 9, 9), "  15.3 \xF8K");
  EXPECT_EQ(ScreenText(42, 13, 8), " 0.22 dB");
  EXPECT_EQ(ScreenAttr(43, 9), Attr(Yellow, Black));
  // The cursor starts on the antenna-gain marker.
  EXPECT_EQ(CursorMarker(), std::make_pair(79, 7));
  EXPECT_EQ(WhereX(), 79);
  EXPECT_EQ(WhereY(), 7);
  // Idle markers: quiet sources light cyan, the others light red.
  EXPECT_EQ(ScreenAttr(20, 4), Attr(LightCyan, Black));
  EXPECT_EQ(ScreenAttr(60, 4), Attr(LightCyan, Black));
  EXPECT_EQ(ScreenAttr(30, 18), Attr(LightRed, Black));
  EXPECT_EQ(ScreenAttr(2, 14), Attr(LightRed, Black));
  EXPECT_EQ(ScreenText(22, 4, 3), "Leo");
  EXPECT_EQ(ScreenText(52, 18, 9), "Omega M17");
  EXPECT_EQ(ScreenText(33, 24, 4), "[CR]");
  EXPECT_EQ(ScreenText(62, 24, 14), "Return to Menu");
}

TEST_F(YFactorScreen, StartsAt432MHzForTheHigherBands) {
  state.B = 3;
  EXPECT_FALSE(Run());
  EXPECT_EQ(ScreenText(29, 20, 24), "Calculations for 432 MHz");
  EXPECT_EQ(ScreenText(60, 13, 4), "4.75");
  // Tr = 14.77 K with the cold side at 60 K.
  EXPECT_EQ(ScreenText(43, 9, 4), "14.8");
}

TEST_F(YFactorScreen, TaurusAgainstTheResistor) {
  keys.Ext(scan::Up).Enter();     // Resistor as the quiet source
  keys.Ext(scan::Down).Enter();   // Taurus as the noise source
  keys.Ext(scan::Right).Enter().Type("1.00");  // Y factor 1.00 dB
  EXPECT_FALSE(Run());
  EXPECT_EQ(ScreenText(17, 13, 11), "Resistor   ");
  EXPECT_EQ(ScreenText(17, 9, 11), "Taurus     ");
  // Tr = 903.1 K from column 42; F = 6.14 dB from column 43.
  EXPECT_EQ(ScreenText(41, 9, 7), " 903.1 ");
  EXPECT_EQ(ScreenText(42, 13, 5), " 6.14");
  EXPECT_EQ(CursorMarker(), std::make_pair(79, 14));
}

TEST_F(YFactorScreen, NegativeTemperatureGivesTheWarning) {
  keys.Enter().Type("13.0");                          // gain 13 dBi
  keys.Ext(scan::Down).Enter().Type("9.99");          // Y factor 9.99 dB
  keys.Ext(scan::Up).Ext(scan::Up).Ext(scan::Left).Ext(scan::Left).Enter();  // Leo
  EXPECT_FALSE(Run());
  EXPECT_EQ(ScreenText(25, 21, 31), "*** Negative Value Computed ***");
  EXPECT_EQ(ScreenAttr(25, 21), Attr(LightRed + Blink, Black));
  const std::string advice = "Either Y Factor is too High or Antenna Gain is too Low";
  EXPECT_EQ(ScreenText(40 - static_cast<int>(advice.size() / 2), 22, static_cast<int>(advice.size())), advice);
  EXPECT_EQ(ScreenText(41, 9, 9), "xxxx.x \xF8K");
  EXPECT_EQ(ScreenAttr(48, 9), Attr(Green, Black));
  EXPECT_EQ(ScreenText(42, 13, 8), "xx.xx dB");
  EXPECT_EQ(CursorMarker(), std::make_pair(20, 4));
  ExpectNoUndefinedText();
}

TEST_F(YFactorScreen, WarningClearsWhenTheEntryIsCorrected) {
  // Y 9.99 dB: Tr = (2392.2 - 9.977 x 324.8) / 8.977 = -94.5 K, the warning.
  keys.Ext(scan::Down).Enter().Type("9.99");
  EXPECT_FALSE(Run());
  EXPECT_EQ(ScreenText(25, 21, 31), "*** Negative Value Computed ***");
  SetUp();
  keys.Ext(scan::Down).Enter().Type("9.99").Enter().Type("1.00");
  EXPECT_FALSE(Run());
  EXPECT_EQ(ScreenRow(21), std::string(80, ' '));
  EXPECT_EQ(ScreenRow(22), std::string(80, ' '));
}

TEST_F(YFactorScreen, ResistorIsRefusedAt432MHz) {
  state.B = 4;
  keys.Ext(scan::Up).Enter();  // Resistor at 432 MHz
  EXPECT_FALSE(Run());
  EXPECT_EQ(ScreenText(15, 21, 54), "Resistor can only be used as a Quiet Source on 144 MHz");
  EXPECT_EQ(ScreenText(41, 9, 7), "xxxx.x ");
  EXPECT_EQ(ScreenText(42, 13, 5), "xx.xx");
  EXPECT_EQ(CursorMarker(), std::make_pair(2, 7));
  EXPECT_EQ(ScreenText(29, 20, 24), "Calculations for 432 MHz");
}

TEST_F(YFactorScreen, EnterOn144AfterTheRefusalUsesTheResistor) {
  state.B = 4;
  keys.Ext(scan::Up).Enter().Enter();
  EXPECT_FALSE(Run());
  // Sagittarius against 290 K with Y 4.75 dB (the 432 MHz start value):
  //   y = 2.98538, Tr = (2392.18 - 2.98538 x 290) / 1.98538 = 768.83 K
  EXPECT_EQ(ScreenText(29, 20, 24), "Calculations for 144 MHz");
  EXPECT_EQ(ScreenText(41, 9, 6), " 768.8");
  EXPECT_EQ(ScreenRow(21), std::string(80, ' '));
  EXPECT_EQ(CursorMarker(), std::make_pair(2, 7));
}

TEST_F(YFactorScreen, ArrowsFollowTheMarkerTable) {
  struct Case {
    const char* what;
    std::vector<uint8_t> scans;
    int x, y;
  };
  using namespace scan;
  const Case cases[] = {
      {"gain, right to Y factor", {Right}, 79, 14},
      {"gain, up to Resistor", {Up}, 60, 4},
      {"gain, left to 144 MHz", {Left}, 2, 7},
      {"144, up to Leo", {Left, Up}, 20, 4},
      {"144, down to 432", {Left, Down}, 2, 14},
      {"432, down to Sagittarius", {Left, Down, Down}, 20, 17},
      {"432, right to Y factor", {Left, Down, Right}, 79, 14},
      {"up from Leo stays", {Left, Up, Up}, 20, 4},
      {"up from Aquarius stays", {Up, Left, Up}, 40, 4},
      {"up from Resistor stays", {Up, Up}, 60, 4},
      {"Resistor, down to Taurus", {Up, Down}, 60, 17},
      {"down from Taurus stays", {Up, Down, Down}, 60, 17},
      {"Taurus, left to Omega M17", {Up, Down, Left}, 50, 18},
      {"Omega M17, up to Aquarius", {Up, Down, Left, Up}, 40, 4},
      {"Omega, left to Cygnus, left to Cassiopeia", {Up, Down, Left, Left, Left}, 30, 18},
      {"up and down from Cassiopeia stay", {Up, Down, Left, Left, Left, Up, Down}, 30, 18},
      {"Cassiopeia, left to Sagittarius, up to Leo", {Up, Down, Left, Left, Left, Left, Up}, 20, 4},
      {"Sagittarius, left to 432", {Left, Down, Down, Left}, 2, 14},
      {"Y factor, down to Taurus", {Right, Down}, 60, 17},
      {"Y factor, left to 432", {Right, Left}, 2, 14},
      {"Y factor, right to gain", {Right, Right}, 79, 7},
  };
  for (const Case& c : cases) {
    SetUp();
    for (uint8_t s : c.scans) keys.Ext(s);
    EXPECT_FALSE(Run());
    EXPECT_EQ(CursorMarker(), std::make_pair(c.x, c.y)) << c.what;
    EXPECT_EQ(WhereX(), c.x) << c.what;
    EXPECT_EQ(WhereY(), c.y) << c.what;
  }
}

TEST_F(YFactorScreen, EntryLimits) {
  struct Case {
    const char* what;
    bool onY;
    std::string typed;
    int bells;
    const char* shown;  // gain at 59,9 or Y factor at 60,13
  };
  const Case cases[] = {
      {"gain of 25.5", false, "25.5", 0, "25.5"},
      {"gain above 50 refused", false, "55.0", 1, "20.0"},
      {"negative gain refused", false, "-1\r", 1, "20.0"},
      {"gain entry abandoned with Escape", false, "33\x1b", 0, "20.0"},
      {"Y factor of 3.25", true, "3.25", 0, "3.25"},
      {"Y factor above 9.99 refused", true, "10.5", 1, "8.50"},
      {"Y factor of 0 refused", true, "0\r", 1, "8.50"},
      {"negative Y factor refused", true, "-2\r", 1, "8.50"},
  };
  for (const Case& c : cases) {
    SetUp();
    keys.bells = 0;
    if (c.onY) keys.Ext(scan::Down);
    keys.Enter().Type(c.typed);
    if (c.bells > 0) keys.Esc();  // leave the entry asked again
    keys.Esc();                   // and the screen
    const bool left = Run();
    EXPECT_TRUE(left) << c.what;
    EXPECT_EQ(keys.bells, c.bells) << c.what;
    if (c.onY) {
      EXPECT_EQ(ScreenText(60, 13, 4), c.shown) << c.what;
    } else {
      EXPECT_EQ(ScreenText(59, 9, 4), c.shown) << c.what;
    }
  }
}

TEST_F(YFactorScreen, NothingIsWrittenBack) {
  keys.Enter().Type("30.0").Esc();
  EXPECT_TRUE(Run());
  EXPECT_DOUBLE_EQ(state.Ant_Gain, 20);
  EXPECT_EQ(state.B, 2);
}

TEST_F(YFactorScreen, TinyYFactorIsOutOfRange) {
  keys.Ext(scan::Down).Enter().Type("0.01");
  EXPECT_FALSE(Run());
  EXPECT_EQ(ScreenText(25, 21, 26), "*** Value out of Range ***");
  EXPECT_EQ(ScreenText(41, 9, 7), "xxxx.x ");
  ExpectNoUndefinedText();
}

TEST_F(YFactorScreen, OutlandishGainFromTheSettings) {
  struct Case {
    double gain;
    const char* headline;
  };
  const Case cases[] = {
      {1e30, "*** Value out of Range ***"},
      {-1e30, "*** Value out of Range ***"},
      {0, "*** Negative Value Computed ***"},
  };
  for (const Case& c : cases) {
    SetUp();
    state.Ant_Gain = c.gain;
    EXPECT_FALSE(Run());
    EXPECT_EQ(ScreenText(25, 21, static_cast<int>(std::string(c.headline).size())), c.headline) << c.gain;
    EXPECT_EQ(ScreenChar(68, 9), 186) << c.gain;  // the gain stays inside its panel
    ExpectNoUndefinedText();
  }
}

}  // namespace
