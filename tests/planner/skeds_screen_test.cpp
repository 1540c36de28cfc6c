// The sked screens opened from the window planner through the headless
// console: F2 the ranked stations, 20 to a page, Enter to a station's own
// planner page and Escape back as it was, F10 to the printer; F3 the sked
// sheet at the cursor; both under the planner's own horizon settings.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "console/colors.h"
#include "console/cp437.h"
#include "console/headless.h"
#include "console/pckeys.h"
#include "config/config.h"
#include "menu/menu_actions.h"
#include "shared/state.h"
#include "tests/core/temp_dir.h"
#include "tests/planner/planner_fixture.h"

namespace {

// "h:mm" or "hh:mm" as minutes.
int Minutes(const std::string& hhmm) {
  const size_t colon = hhmm.find(':');
  return std::stoi(hhmm.substr(0, colon)) * 60 + std::stoi(hhmm.substr(colon + 1));
}

class SkedsScreenTest : public PlannerTest {
 protected:
  TempDir dir;

  void SetUp() override {
    PlannerTest::SetUp();
    StartOnDecember2001();
    auto& s = state;
    std::filesystem::copy_file(std::filesystem::path(SELV_SOURCE_DIR) / "data" / "EME1.DAT", dir.File("EME1.DAT"));
    // 24 stations of the list on 2 m round the world, one on 70 cm only,
    // and two of the operator's own in the database: 26 to rank.
    std::string list = "Band;Call;Grid;\n";
    for (int i = 0; i < 24; ++i) {
      const char lon = static_cast<char>('A' + (i * 7) % 18), lat = static_cast<char>('F' + (i * 5) % 9);
      list += "144;TS" + std::to_string(10 + i) + ";" + std::string{lon, lat} + "55;\n";
    }
    list += "432;UHF1;JO62;\n";
    TempDir::Put("EMEDUBUS.TXT", list);
    s.Membership = 422;
    for (int n : {421, 422}) {
      Member& m = s.Members[static_cast<size_t>(n)];
      m.DXCALL = n == 421 ? "OWN1" : "OWN2";
      m.DXQTH = "Own";
      m.DXLAD = static_cast<int16_t>(n == 421 ? 48 : 10), m.DXLAS = 'N';
      m.DXLOD = static_cast<int16_t>(n == 421 ? 11 : 77), m.DXLOS = n == 421 ? 'E' : 'W';
      m.DXGMT = 1;
    }
  }

  // The planner from the Common EME Windows date entry, then the keys.
  void OpenPlanner() { console.platform.Ext(scan::F(9)); }
  bool Run() {
    try {
      CommonWindowsAction();
      return true;
    } catch (const ScriptEnded&) {
      return false;
    }
  }
};

TEST_F(SkedsScreenTest, F2ListsTheStationsRankedTwentyToAPage) {
  OpenPlanner();
  console.platform.Ext(scan::F(2));
  EXPECT_FALSE(Run());
  EXPECT_EQ(ShownLine(1), "Skeds of G4ABC (JO02bf) on 144 MHz, 2001-12-01 to 2001-12-20 UTC");
  EXPECT_EQ(ShownLine(2), "DX          Win   Total  Longest opens     Min  Best day       El   Degr");
  EXPECT_EQ(ShownLine(24).substr(0, 20), "Stations 1-20 of 26 ");
  EXPECT_EQ(ShownLine(25), "[Up Down] Station [PgUp PgDn] Page [Enter] Planner for it [F10] Print [Esc] Back");
  EXPECT_EQ(ScreenAttr(1, 25), Attr(White, Black));
  // The bar on the first; most minutes first; UHF1 (70 cm only) not there.
  EXPECT_EQ(ScreenAttr(1, 4), Attr(Black, LightGray));
  EXPECT_EQ(ScreenAttr(1, 5), Attr(White, Black));
  std::vector<std::string> page1;
  int last = 1 << 30;
  for (int y = 4; y <= 23; ++y) {
    const std::string line = ShownLine(y);
    page1.push_back(line);
    EXPECT_EQ(line.find("UHF1"), std::string::npos);
    if (line.size() < 24 || line.find("none") != std::string::npos) continue;
    const int total = Minutes(line.substr(15, 8));
    EXPECT_LE(total, last) << line;
    last = total;
  }
  // PgDn: the rest, the bar on the first of them; PgUp back.
  OpenPlanner();
  console.platform.Ext(scan::F(2)).Ext(scan::PgDn);
  EXPECT_FALSE(Run());
  EXPECT_EQ(ShownLine(24).substr(0, 20), "Stations 21-26 of 26");
  EXPECT_EQ(ScreenAttr(1, 4), Attr(Black, LightGray));
  EXPECT_EQ(ShownLine(10), "");
  OpenPlanner();
  console.platform.Ext(scan::F(2)).Ext(scan::PgDn).Ext(scan::PgUp);
  EXPECT_FALSE(Run());
  for (int y = 4; y <= 23; ++y) EXPECT_EQ(ShownLine(y), page1[static_cast<size_t>(y - 4)]);
  // Down past the page's last row turns the page.
  OpenPlanner();
  console.platform.Ext(scan::F(2));
  for (int i = 0; i < 20; ++i) console.platform.Ext(scan::Down);
  EXPECT_FALSE(Run());
  EXPECT_EQ(ShownLine(24).substr(0, 20), "Stations 21-26 of 26");
}

TEST_F(SkedsScreenTest, EscapeGoesBackToThePlannerAsItWas) {
  OpenPlanner();
  console.platform.Ext(scan::Right);
  EXPECT_FALSE(Run());
  const std::string before = ScreenDump();
  const std::string dx = state.DXCALL.str();
  OpenPlanner();
  console.platform.Ext(scan::Right).Ext(scan::F(2)).Ext(scan::Down).Ext(scan::PgDn).Esc();
  EXPECT_FALSE(Run());
  EXPECT_EQ(ScreenDump(), before);
  EXPECT_EQ(state.DXCALL.str(), dx);
}

TEST_F(SkedsScreenTest, EnterMakesTheStationTheDxStationAndShowsItsPlannerPage) {
  OpenPlanner();
  console.platform.Ext(scan::F(2)).Ext(scan::Down).Ext(scan::Down);
  EXPECT_FALSE(Run());
  const std::string chosen = ShownLine(6);
  const std::string call = chosen.substr(0, chosen.find(' '));
  const int total = Minutes(chosen.substr(15, 8));
  OpenPlanner();
  console.platform.Ext(scan::F(2)).Ext(scan::Down).Ext(scan::Down).Enter();
  EXPECT_FALSE(Run());
  EXPECT_EQ(state.DXCALL.str(), call);
  EXPECT_EQ(ShownLine(1).substr(0, 28), "WINDOW PLANNER  G4ABC - " + call);
  EXPECT_EQ(ShownLine(4).substr(0, 9), "Sat 01/12");
  // The page's day totals add up to the list's total for the station.
  int sum = 0;
  for (int y = 4; y <= 23; ++y) sum += Minutes(ScreenText(52, y, 5));
  EXPECT_EQ(sum, total);
}

TEST_F(SkedsScreenTest, AStationWithoutPositionIsRefused) {
  state.Members[422].DXLAS = '?';
  OpenPlanner();
  console.platform.Ext(scan::F(2)).Ext(scan::End);
  EXPECT_FALSE(Run());
  EXPECT_EQ(ShownLine(9).substr(0, 4), "OWN2");
  const int bells = console.platform.bells;
  const std::string dx = state.DXCALL.str();
  OpenPlanner();
  console.platform.Ext(scan::F(2)).Ext(scan::End).Enter();
  EXPECT_FALSE(Run());
  EXPECT_EQ(ShownLine(24), "OWN2: no usable position");
  EXPECT_EQ(console.platform.bells, bells + 1);
  EXPECT_EQ(state.DXCALL.str(), dx);
}

TEST_F(SkedsScreenTest, F10PrintsTheList) {
  OpenPlanner();
  console.platform.Ext(scan::F(2)).Ext(scan::F(10));
  EXPECT_FALSE(Run());
  EXPECT_EQ(ShownLine(24), "Printer is Off: [Esc] and [F10] on the date input turn it on");
  EXPECT_TRUE(PrinterText().empty());

  UserPage(0, 0, 60);
  OpenPlanner();
  console.platform.Ext(scan::F(2));
  EXPECT_FALSE(Run());
  std::vector<std::string> shown;
  for (int y = 4; y <= 23; ++y) shown.push_back(ShownLine(y));
  OpenPlanner();
  console.platform.Ext(scan::F(2)).Ext(scan::F(10));
  EXPECT_FALSE(Run());
  EXPECT_EQ(ShownLine(24).substr(0, 16), "List printed to ");
  const auto printed = PrinterLines();
  ASSERT_GE(printed.size(), 4u + 26u);
  EXPECT_EQ(printed[0], ShownLine(1));
  EXPECT_EQ(printed[1], "Windows with the Moon up at both; best day: least degradation");
  EXPECT_EQ(printed[2], ShownLine(2));
  for (size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(Trimmed(printed[4 + i]), shown[i]);
}

TEST_F(SkedsScreenTest, F3ShowsTheSkedSheetAtTheCursor) {
  // The cursor first shows on the first day's best moment: the sheet is of
  // the window holding it.
  OpenPlanner();
  console.platform.Ext(scan::F(3));
  EXPECT_FALSE(Run());
  EXPECT_EQ(ShownLine(1), "EME sked G4ABC (JO02bf) - W1XYZ (FN42li), 144 MHz");
  EXPECT_EQ(ShownLine(2).substr(0, 20), "Window   2001-12-01 ");
  EXPECT_EQ(ShownLine(8), "UTC       P  TX          HM El  DX El  HM echo  DX echo  HM-DX  Pol");
  EXPECT_EQ(ShownLine(10).substr(2, 1), ":");
  EXPECT_EQ(ShownLine(25), "[Up Down PgUp PgDn] Periods [F10] Print [Esc] Back");
  const std::string firstPeriod = ShownLine(10);
  // PgDn moves the periods on under the same heading; Escape goes back.
  OpenPlanner();
  console.platform.Ext(scan::F(3)).Ext(scan::PgDn);
  EXPECT_FALSE(Run());
  EXPECT_EQ(ShownLine(8).substr(0, 3), "UTC");
  EXPECT_NE(ShownLine(10), firstPeriod);
  // The first arrow shows the cursor where F3 showed it.
  OpenPlanner();
  console.platform.Ext(scan::Left);
  EXPECT_FALSE(Run());
  const std::string planner = ScreenDump();
  OpenPlanner();
  console.platform.Ext(scan::F(3)).Esc();
  EXPECT_FALSE(Run());
  EXPECT_EQ(ScreenDump(), planner);
}

TEST_F(SkedsScreenTest, TheListAndTheSheetCountAsThePlannerUnderItsHorizonSettings) {
  // Trees rising to 20 degrees in the south, and a DX station that needs 3.
  TempDir::Put("TREES.TXT", "0 2\n90 8\n180 20\n270 8\n");
  TempDir::Put("SELVCORE.CFG", "horizon = TREES.TXT\ndx_min_el = 3\n");
  ASSERT_TRUE(LoadConfig().empty());
  OpenPlanner();
  console.platform.Ext(scan::F(2)).Ext(scan::Down).Ext(scan::Down);
  EXPECT_FALSE(Run());
  EXPECT_EQ(ShownLine(2), "DX          Win   Total  Longest opens     Min  Best day       El   Degr");
  EXPECT_EQ(ShownLine(24), "Stations 1-20 of 26   Horizon settings: profile TREES.TXT, DX at least 3 deg");
  const std::string chosen = ShownLine(6);
  const std::string call = chosen.substr(0, chosen.find(' '));
  const int total = Minutes(chosen.substr(15, 8));
  // The sheet names what the settings add.
  OpenPlanner();
  console.platform.Ext(scan::F(3));
  EXPECT_FALSE(Run());
  EXPECT_EQ(ShownLine(4), "Horizon  profile TREES.TXT, DX at least 3 deg") << ScreenDump();
  EXPECT_EQ(ShownLine(9), "UTC       P  TX          HM El  DX El  HM echo  DX echo  HM-DX  Pol");
  // The station's own planner page, under the same settings, adds up to it.
  OpenPlanner();
  console.platform.Ext(scan::F(2)).Ext(scan::Down).Ext(scan::Down).Enter();
  EXPECT_FALSE(Run());
  EXPECT_EQ(state.DXCALL.str(), call);
  EXPECT_NE(ShownLine(1).find("Horizon"), std::string::npos) << ShownLine(1);
  int sum = 0;
  for (int y = 4; y <= 23; ++y) sum += Minutes(ScreenText(52, y, 5));
  EXPECT_EQ(sum, total);
  LoadConfig(dir.File("none"));
}

TEST_F(SkedsScreenTest, TheWholeLegendNamesTheKeys) {
  OpenPlanner();
  console.platform.Ext(scan::F(1));
  EXPECT_FALSE(Run());
  EXPECT_EQ(ShownLine(23), "[F2] Stations ranked for skeds over these days  [F3] Sked sheet at the cursor");
}

}  // namespace
