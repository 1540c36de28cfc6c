#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "console/colors.h"
#include "console/headless.h"
#include "console/pckeys.h"
#include "console/screen.h"
#include "core/settings_file.h"
#include "core/startup.h"
#include "core/station_setup.h"
#include "performance/performance.h"
#include "screen_checks.h"
#include "shared/state.h"

namespace {

constexpr uint8_t kHighlight = Attr(Yellow, Cyan);
constexpr uint8_t kPlain = Attr(Yellow, Black);

class BudgetScreen : public ::testing::Test {
 protected:
  HeadlessConsole console;
  HeadlessPlatform& keys = console.platform;

  void SetUp() override {
    state = SharedState{};
    Set_Values();
    state.B = 2;
    Freq_Band();
    // 144 MHz, both stations 1000 W, 0.5 dB, 1.0 dB, 0.3 dB, 2500 Hz, 21.0 dBi.
    state.Tx_Output = state.BTx_Output = 1000;
    state.Tx_Feed = state.BTx_Feed = 0.5;
    state.Rx_NF = state.BRx_NF = 1.0;
    state.Rx_Feed = state.BRx_Feed = 0.3;
    state.Rx_BW = state.BRx_BW = 2500;
    state.Ant_Gain = state.BAnt_Gain = 21.0;
  }

  // Runs the screen on the scripted keys; true when it was left with Escape,
  // false when the script ran out first.
  bool Run() {
    try {
      EME_Calc();
      return true;
    } catch (const ScriptEnded&) {
      return false;
    }
  }

  // Column and row of the highlighted field (0, 0 when none).
  static std::pair<int, int> Highlighted() {
    for (int row : {13, 15}) {
      for (int x = 1; x <= 80; ++x) {
        if (ScreenAttr(x, row) == kHighlight) return {x, row};
      }
    }
    return {0, 0};
  }

};

TEST_F(BudgetScreen, ShowsTheWorkedExample) {
  EXPECT_FALSE(Run());
  EXPECT_EQ(ScreenText(30, 1, 21), "EME BUDGET CALCULATOR");
  EXPECT_EQ(ScreenText(35, 6, 10), "   144 MHz");
  EXPECT_EQ(ScreenText(31, 3, 19), "Frequency Selection");
  for (int row : {13, 15}) {
    EXPECT_EQ(ScreenText(14, row, 4), "1000") << row;
    EXPECT_EQ(ScreenText(23, row, 3), "0.5") << row;
    EXPECT_EQ(ScreenText(29, row, 3), "1.0") << row;
    EXPECT_EQ(ScreenText(35, row, 3), "0.3") << row;
    EXPECT_EQ(ScreenText(42, row, 4), "2500") << row;
    EXPECT_EQ(ScreenText(49, row, 4), "21.0") << row;
    EXPECT_EQ(ScreenText(58, row, 5), "251.5") << row;
    EXPECT_EQ(ScreenAttr(58, row), Attr(LightCyan, Black)) << row;
    EXPECT_EQ(ScreenText(67, row, 6), "-11.30") << row;
    EXPECT_EQ(ScreenAttr(67, row), Attr(LightRed, Black)) << row;
  }
  EXPECT_EQ(ScreenText(67, 17, 6), "-11.30");
  EXPECT_EQ(ScreenText(67, 19, 6), "-11.30");
  EXPECT_EQ(ScreenText(1, 13, 9), "Station A");
  EXPECT_EQ(ScreenAttr(1, 13), Attr(LightRed, Black));
  EXPECT_EQ(ScreenAttr(1, 15), Attr(LightCyan, Black));
  EXPECT_EQ(ScreenText(30, 17, 34), "Station A as received by Station B");
  EXPECT_EQ(ScreenAttr(40, 17), Attr(LightGreen, Black));
  EXPECT_EQ(ScreenText(5, 24, 14), "[F2] Save Data");
  EXPECT_EQ(ScreenAttr(5, 24), Attr(White, Black));
  EXPECT_EQ(ScreenText(60, 24, 19), "[F3] Ant Gain Calc.");
  EXPECT_EQ(ScreenText(30, 25, 22), "[Return] to Enter Data");
  // The first field, station A's power, has the cursor.
  EXPECT_EQ(Highlighted(), std::make_pair(14, 13));
}

TEST_F(BudgetScreen, FrameOfBothTables) {
  EXPECT_FALSE(Run());
  struct Cell {
    int x, y, ch;
  };
  const Cell cells[] = {
      {11, 9, 201}, {20, 9, 203}, {73, 9, 187}, {50, 9, 205}, {11, 10, 186}, {65, 11, 186},
      {11, 12, 204}, {46, 12, 206}, {73, 12, 185}, {20, 13, 186}, {11, 14, 204}, {11, 16, 200},
      {20, 16, 202}, {28, 16, 206}, {65, 16, 206}, {73, 16, 185}, {28, 17, 186}, {65, 19, 186},
      {28, 18, 204}, {65, 18, 206}, {73, 18, 185}, {28, 20, 200}, {65, 20, 202}, {73, 20, 188},
  };
  for (const Cell& c : cells) {
    EXPECT_EQ(ScreenChar(c.x, c.y), c.ch) << c.x << "," << c.y;
    EXPECT_EQ(ScreenAttr(c.x, c.y), Attr(Green, Black)) << c.x << "," << c.y;
  }
  EXPECT_EQ(ScreenChar(34, 5), 218);  // band box
  EXPECT_EQ(ScreenAttr(34, 5), Attr(LightGreen, Black));
}

TEST_F(BudgetScreen, CursorMovesInFieldOrder) {
  struct Case {
    const char* what;
    std::vector<uint8_t> scans;
    int x, y;
  };
  const Case cases[] = {
      {"right to the feed loss", {scan::Right}, 23, 13},
      {"right across the whole row wraps to power", {77, 77, 77, 77, 77, 77}, 14, 13},
      {"left from power wraps to antenna gain", {scan::Left}, 49, 13},
      {"down to station B", {scan::Down}, 14, 15},
      {"up from station A also goes to station B", {scan::Up}, 14, 15},
      {"left on station B's power goes to B's gain", {scan::Down, scan::Left}, 49, 15},
      {"right along station B", {scan::Down, scan::Right, scan::Right, scan::Right}, 35, 15},
      {"up from station B back to A", {scan::Down, scan::Right, scan::Up}, 23, 13},
  };
  for (const Case& c : cases) {
    SetUp();
    for (uint8_t s : c.scans) keys.Ext(s);
    EXPECT_FALSE(Run());
    EXPECT_EQ(Highlighted(), std::make_pair(c.x, c.y)) << c.what << "\n" << ScreenDump();
    // The field the cursor left is plain again.
    int highlighted = 0;
    for (int row : {13, 15}) {
      for (int x = 12; x < 56; ++x) highlighted += ScreenAttr(x, row) == kHighlight ? 1 : 0;
    }
    EXPECT_LE(highlighted, 4) << c.what;
  }
}

TEST_F(BudgetScreen, EntriesWithinLimits) {
  struct Entry {
    const char* what;
    int rights;         // fields to the right of station A's power
    std::string typed;  // keys typed after Enter
    int bells;
    double expected;
  };
  const Entry entries[] = {
      {"power of 1500", 0, "1500", 0, 1500},
      {"power of 0 is refused, then 5 accepted", 0, "0\r5\r", 1, 5},
      {"power below 1 W is refused", 0, "0.5\r7\r", 1, 7},
      {"feed loss above 9.9 is refused", 1, "10.1.5", 1, 1.5},
      {"negative feed loss is refused", 1, "-1\r0.2", 1, 0.2},
      {"noise figure of 0.4", 2, "0.4", 0, 0.4},
      {"negative noise figure is refused", 2, "-.50.6", 1, 0.6},
      {"negative receive feed loss is refused", 3, "-9\r0.1", 1, 0.1},
      {"bandwidth of 0 is refused", 4, "0\r50\r", 1, 50},
      {"antenna gain above 70 is refused", 5, "75\r",  1, 21.0},
      {"antenna gain of 70", 5, "70\r", 0, 70},
      {"negative antenna gain is refused", 5, "-3\r19.5", 1, 19.5},
      {"Enter alone keeps the value", 0, "\r", 0, 1000},
  };
  Real CoreState::*const fields[] = {&CoreState::Tx_Output, &CoreState::Tx_Feed, &CoreState::Rx_NF,
                                     &CoreState::Rx_Feed,   &CoreState::Rx_BW,   &CoreState::Ant_Gain};
  for (const Entry& e : entries) {
    SetUp();
    keys.bells = 0;
    for (int i = 0; i < e.rights; ++i) keys.Ext(scan::Right);
    keys.Enter().Type(e.typed);
    EXPECT_FALSE(Run());
    EXPECT_EQ(keys.bells, e.bells) << e.what;
    EXPECT_NEAR(state.*fields[e.rights], e.expected, 1e-9) << e.what;
  }
}

TEST_F(BudgetScreen, EnteredValuesRecomputeAndStayAfterEscape) {
  // Station B's gain to 24.0 dBi: B's own echo -5.30, both cross paths -8.30.
  keys.Ext(scan::Down).Ext(scan::Left).Enter().Type("24.0");
  keys.Esc();
  EXPECT_TRUE(Run());
  EXPECT_DOUBLE_EQ(state.BAnt_Gain, 24.0);
  EXPECT_EQ(ScreenText(67, 13, 6), "-11.30");
  EXPECT_EQ(ScreenText(67, 15, 6), "-5.30 ");
  EXPECT_EQ(ScreenText(67, 17, 6), "-8.30 ");
  EXPECT_EQ(ScreenText(67, 19, 6), "-8.30 ");
}

TEST_F(BudgetScreen, EscapeInsideAnEntryKeepsTheValue) {
  keys.Enter().Type("12").Esc();        // abandon the power entry
  keys.Ext(scan::Right).Enter().Type("0").Esc();  // and a feed-loss entry
  keys.Esc();                           // leave the screen
  EXPECT_TRUE(Run());
  EXPECT_DOUBLE_EQ(state.Tx_Output, 1000);
  EXPECT_DOUBLE_EQ(state.Tx_Feed, 0.5);
  EXPECT_EQ(ScreenText(14, 13, 4), "1000");
}

TEST_F(BudgetScreen, EscapeAfterARefusedEntryKeepsTheOldValue) {
  keys.Enter().Type("0\r").Esc().Esc();
  EXPECT_TRUE(Run());
  EXPECT_EQ(keys.bells, 1);
  EXPECT_DOUBLE_EQ(state.Tx_Output, 1000);
}

TEST_F(BudgetScreen, NoiseFigureEntryRestoresTheTableLine) {
  keys.Ext(scan::Right).Ext(scan::Right).Enter().Type("2\r");
  EXPECT_FALSE(Run());
  EXPECT_DOUBLE_EQ(state.Rx_NF, 2);
  EXPECT_EQ(ScreenChar(28, 13), 186);
  EXPECT_EQ(ScreenAttr(28, 13), Attr(Green, Black));
}

TEST_F(BudgetScreen, BandWrapsWithPlusAndMinus) {
  struct Case {
    int from;
    const char* keys;
    int to;
    const char* label;
    const char* loss;
  };
  const Case cases[] = {
      {9, "+", 1, "    50 MHz", "242.0"},
      {1, "-", 9, " 24000 MHz", "295.9"},
      {2, "++", 4, "  1296 MHz", "270.5"},
  };
  for (const Case& c : cases) {
    SetUp();
    state.B = static_cast<Integer>(c.from);
    Freq_Band();
    keys.Type(c.keys);
    EXPECT_FALSE(Run());
    EXPECT_EQ(state.B, c.to) << c.keys;
    EXPECT_EQ(ScreenText(35, 6, 10), c.label);
    EXPECT_EQ(ScreenText(58, 13, 5), c.loss);
    EXPECT_EQ(ScreenText(58, 15, 5), c.loss);
    // The band changes for the whole program.
    const std::optional<int> mhz = BandMHz(c.to);
    EXPECT_DOUBLE_EQ(state.BAND, -1e6 * *mhz);
    // The cursor's field is highlighted again.
    EXPECT_EQ(Highlighted(), std::make_pair(14, 13));
  }
}

TEST_F(BudgetScreen, OtherKeysAreIgnored) {
  keys.Type("a\x01 ").Ext(scan::F(5)).Ext(scan::Home);
  EXPECT_FALSE(Run());
  EXPECT_EQ(Highlighted(), std::make_pair(14, 13));
  EXPECT_DOUBLE_EQ(state.Tx_Output, 1000);
  EXPECT_EQ(keys.bells, 0);
}

TEST_F(BudgetScreen, AntennaGainCalculatorOffersTheBeamWidthOfTheGain) {
  keys.Ext(scan::F(3));  // the script ends inside the E-plane entry
  EXPECT_FALSE(Run());
  // sqrt(32027 / 10^2.1) = 15.95 degrees
  EXPECT_NEAR(state.BW, 15.95, 0.005);
  EXPECT_EQ(ScreenText(13, 17, 13), "Antennae Gain");
  EXPECT_EQ(ScreenAttr(13, 17), Attr(LightCyan, Black));
  EXPECT_EQ(ScreenText(10, 18, 12), "-3dB E Plane");
  EXPECT_EQ(ScreenChar(27, 18), 248);
  EXPECT_EQ(ScreenText(23, 18, 4), "15.9");
}

TEST_F(BudgetScreen, AntennaGainFromBothBeamWidthsFromStationB) {
  // From a station B field: the calculator still sets station A's gain.
  keys.Ext(scan::Down).Ext(scan::Right).Ext(scan::F(3)).Type("15.9").Type("15.9");
  EXPECT_FALSE(Run());
  // 10 log10(32027 / (15.9 x 15.9)) = 21.03 dBi
  EXPECT_NEAR(state.Ant_Gain, 21.027, 0.001);
  EXPECT_DOUBLE_EQ(state.BAnt_Gain, 21.0);
  EXPECT_DOUBLE_EQ(state.BW, 15.9);
  EXPECT_EQ(ScreenText(49, 13, 4), "21.0");
  EXPECT_EQ(Highlighted(), std::make_pair(49, 13));
  EXPECT_EQ(ScreenText(10, 17, 18), std::string(18, ' '));
  EXPECT_EQ(ScreenText(10, 18, 18), std::string(18, ' '));
  EXPECT_EQ(ScreenText(10, 19, 18), std::string(18, ' '));
  EXPECT_EQ(ScreenChar(28, 18), 204);  // the lower table is untouched
}

TEST_F(BudgetScreen, EqualsKeyAlsoOpensTheGainCalculatorAndRefusesZeroWidth) {
  keys.Type("=").Type("0\r").Type("10.0").Type("20.0");
  EXPECT_FALSE(Run());
  EXPECT_EQ(keys.bells, 1);
  // 10 log10(32027 / 200) = 22.04 dBi
  EXPECT_NEAR(state.Ant_Gain, 22.045, 0.001);
  EXPECT_EQ(ScreenText(49, 13, 4), "22.0");
}

TEST_F(BudgetScreen, UndefinedFiguresFromTheSettingsShowPlaceholders) {
  struct Case {
    const char* what;
    void (*change)();
    const char* aEcho;  // at 67,13
    const char* bEcho;  // at 67,15
    const char* aAtB;   // at 67,17
    const char* bAtA;   // at 67,19
  };
  const Case cases[] = {
      {"station A's power 0", [] { state.Tx_Output = 0; }, "--.-- ", "-11.30", "--.-- ", "-11.30"},
      {"station A's bandwidth 0", [] { state.Rx_BW = 0; }, "--.-- ", "-11.30", "-11.30", "--.-- "},
      // At 432 MHz (Ta = 50 K) station B's system temperature goes below zero;
      // A's echo: 30 - 0.5 + 21 - 261 + 21 + 172.83 = -16.67 (Pn at 151.2 K).
      {"station B's feed line below zero", [] { state.BRx_Feed = -9.9; state.B = 3; }, "-16.67", "--.-- ",
       "--.-- ", "-16.67"},
      {"no band", [] { state.B = 0; }, "--.-- ", "--.-- ", "--.-- ", "--.-- "},
  };
  for (const Case& c : cases) {
    SetUp();
    c.change();
    EXPECT_FALSE(Run());
    EXPECT_EQ(ScreenText(67, 13, 6), c.aEcho) << c.what;
    EXPECT_EQ(ScreenText(67, 15, 6), c.bEcho) << c.what;
    EXPECT_EQ(ScreenText(67, 17, 6), c.aAtB) << c.what;
    EXPECT_EQ(ScreenText(67, 19, 6), c.bAtA) << c.what;
    ExpectNoUndefinedText();
  }
}

TEST_F(BudgetScreen, OutsizedSettingsStayInsideTheirFields) {
  state.Tx_Output = 1e30;
  state.Rx_NF = 1e30;
  state.Rx_BW = 123456;
  EXPECT_FALSE(Run());
  for (int x : {11, 20, 28, 32, 40, 46, 55, 65, 73}) EXPECT_EQ(ScreenChar(x, 13), 186) << x;
  ExpectNoUndefinedText();
}

TEST_F(BudgetScreen, F2SavesTheBudgetWithTheSettings) {
  const auto dir = std::filesystem::temp_directory_path() / ("perf_budget_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const auto before = std::filesystem::current_path();
  std::filesystem::current_path(dir);
  keys.Enter().Type("1500").Ext(scan::F(2)).Esc();
  const bool left = Run();
  const std::string screenAfterSave = ScreenText(14, 13, 4);
  state = SharedState{};
  const SettingsLoad loaded = LoadSettingsFile("EME0.DAT");
  std::filesystem::current_path(before);
  std::filesystem::remove_all(dir);
  EXPECT_TRUE(left);
  EXPECT_EQ(screenAfterSave, "1500");
  ASSERT_EQ(loaded, SettingsLoad::Loaded);
  EXPECT_DOUBLE_EQ(state.Tx_Output, 1500);
  EXPECT_DOUBLE_EQ(state.BTx_Output, 1000);
  EXPECT_NEAR(state.Rx_NF, 1.0, 1e-9);
  EXPECT_EQ(state.B, 2);
}

TEST_F(BudgetScreen, AFailedSaveLeavesTheScreenWhole) {
  // EME0.DAT is a folder here, so the save cannot replace it.
  const auto dir = std::filesystem::temp_directory_path() / ("perf_nosave_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir / "EME0.DAT");
  const auto before = std::filesystem::current_path();
  std::filesystem::current_path(dir);
  keys.Ext(scan::F(2)).Ext(scan::Right);
  const bool left = Run();
  std::filesystem::current_path(before);
  std::filesystem::remove_all(dir);
  EXPECT_FALSE(left);
  EXPECT_EQ(keys.bells, 1);  // the failure notice rang
  EXPECT_EQ(ScreenText(30, 17, 34), "Station A as received by Station B");
  EXPECT_EQ(ScreenText(67, 17, 6), "-11.30");
  EXPECT_EQ(ScreenChar(28, 18), 204);
  EXPECT_EQ(ScreenRow(19).find("could not be written"), std::string::npos);
  EXPECT_EQ(Highlighted(), std::make_pair(23, 13));
}

}  // namespace
