// F10 on the menu bar switches to the monochrome set, and then every screen
// the program opens shows only what a display without colours can.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "console/colors.h"
#include "console/headless.h"
#include "console/pckeys.h"
#include "console/screen.h"
#include "core/settings_file.h"
#include "shared/state.h"
#include "app/selvcore.h"
#include "tests/console/monochrome_watch.h"
#include "tests/core/temp_dir.h"
#include "tests/menu/selvcore_harness.h"

namespace {

struct Case {
  const char* name;
  const char* shows;  // a text of the screen, so the run is known to reach it
  // Keys after F10 on the bar.
  std::function<void(HeadlessPlatform&)> keys;
  // A change to the shipped settings, where the screen needs one.
  void (*settings)(CoreState&) = nullptr;
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

void Down(HeadlessPlatform& k, int times) {
  for (int i = 0; i < times; ++i) k.Ext(scan::Down);
}

const Case kCases[] = {
    {"ExampleStationHint", "Example station: set yours", [](HeadlessPlatform& k) { k.Type("c"); }},
    {"QuitQuestion", "Are you sure you wish to quit ?", [](HeadlessPlatform& k) { k.Esc().Type("n"); }},
    {"CalculationsMenu", "Current Source Positions", [](HeadlessPlatform& k) { k.Type("c"); Down(k, 3); }},
    {"LocationsMenu", "Input  a DX Grid Square", [](HeadlessPlatform& k) { k.Type("l"); Down(k, 2); }},
    {"GeneralSetupMenu", "Save Set up Parameters to Disk.", [](HeadlessPlatform& k) { k.Type("g"); Down(k, 5); }},
    {"Budget", "-3dB H Plane",
     [](HeadlessPlatform& k) {
       k.Type("c").Type("E").Ext(scan::Right).Ext(scan::Right).Enter().Type("2\r");
       k.Ext(scan::Down).Ext(scan::F(3)).Type("15.9").Type("15.9").Type("+").Esc();
     }},
    {"YFactor", "*** Negative Value Computed ***",
     [](HeadlessPlatform& k) {
       k.Type("c").Type("Y").Enter().Type("13.0").Ext(scan::Down).Enter().Type("9.99");
       k.Ext(scan::Up).Ext(scan::Up).Ext(scan::Left).Ext(scan::Left).Enter().Esc();
     }},
    {"DateEntry", " DATE INPUT ", [](HeadlessPlatform& k) { k.Type("c").Type("M").Ext(scan::F(10)).Esc(); }},
    {"HomeEditor", " Edit Home Data", [](HeadlessPlatform& k) { k.Type("g").Enter().Type("G3ABC").Enter().Enter().Esc(); }},
    {"IntervalBox", "Calculation Interval", [](HeadlessPlatform& k) { k.Type("g"); Down(k, 1); k.Enter().Type("0").Enter().Type("15").Enter(); }},
    {"BeamWidthBox", " Antennae Beam Width ", [](HeadlessPlatform& k) { k.Type("g"); Down(k, 5); k.Enter().Type("7.5").Enter(); }},
    {"UserPrinterBox", " Define User Printer ", [](HeadlessPlatform& k) { k.Type("g"); Down(k, 2); k.Enter().Enter().Enter().Enter(); }},
    {"SavedNotice", " Set up Parameters saved to EME0.DAT ", [](HeadlessPlatform& k) { k.Type("g"); Down(k, 12); k.Enter(); }},
    {"CallSign", " Call Sign?", [](HeadlessPlatform& k) { k.Type("l").Enter().Type("k1abc").Enter(); }},
    {"CallSignNotFound", "Not Found", [](HeadlessPlatform& k) { k.Type("l"); Down(k, 1); k.Enter().Type("nobody").Enter(); }},
    {"GridSquare", " Grid Square", [](HeadlessPlatform& k) { k.Type("l"); Down(k, 2); k.Enter().Type("jo01").Enter(); }},
    {"HomeGridZone", "UTC Zone",
     [](HeadlessPlatform& k) { k.Type("l"); Down(k, 3); k.Enter().Type("QF22LB").Enter().Type("+1000").Enter(); }},
    {"GridSquareError", " Error", [](HeadlessPlatform& k) { k.Type("l"); Down(k, 3); k.Enter().Type("zz").Enter(); }},
    {"DatabaseList", " Page ",
     [](HeadlessPlatform& k) { k.Type("l"); Down(k, 4); k.Enter().Ext(scan::PgDn).Type("zzz").Enter(); }},
    {"UserDatabasePage", " User Data Base ", [](HeadlessPlatform& k) { k.Type("l"); Down(k, 6); k.Enter().Ext(scan::PgUp); }},
    {"AddForm", " ADD A NEW LOCATION",
     [](HeadlessPlatform& k) { k.Type("l"); Down(k, 7); k.Enter().Type("1\r").Type("ZZ9ZZ\r").Type("+0100\r"); }},
    {"DeleteQuestion", "Enter Number to Delete", [](HeadlessPlatform& k) { k.Type("l"); Down(k, 8); k.Enter().Type("3\r"); }},
    {"Distance", "Distance in Kms",
     [](HeadlessPlatform& k) {
       k.Type("l"); Down(k, 9); k.Enter().Enter().Type("fn20xr").Enter();
       k.Ext(scan::Left).Enter().Enter().Enter().Enter().Type("n").Type("q");
     }},
    {"SourcePositions", " AVAILABLE SOURCES ",
     [](HeadlessPlatform& k) {
       k.Type("c"); Down(k, 4); k.Enter().Wait(2000).Type("+").Wait(1500).Ext(scan::ShiftF(1)).Wait(1500).Esc();
     }},
    {"SpatialOffsets", " SPATIAL OFF-SET ",
     [](HeadlessPlatform& k) { k.Type("c"); Down(k, 5); k.Enter().Wait(3000).Type("-").Wait(2000).Esc(); }},
    {"MoonTable", "MOON LOCATION", [](HeadlessPlatform& k) { k.Type("c").Type("M").Enter().Type(" ").Esc(); }},
    {"MoonTableCompleted", "Completed ... ",
     [](HeadlessPlatform& k) { k.Type("c").Type("M").Enter().Type("s").Wait(30000).Type("-").Wait(30000).Esc(); }},
    {"SunTable", "Time", [](HeadlessPlatform& k) { k.Type("c").Type("S").Enter().Type(" ").Esc(); }},
    {"CommonWindows", "COMMON MOON WINDOW for UTC ",
     [](HeadlessPlatform& k) {
       k.Type("l"); Down(k, 2); k.Enter().Type("EM12KX").Enter().Esc();
       k.Type("c"); Down(k, 2); k.Enter().Type("x").Enter().Type(" ").Esc();
     }},
    {"Planner", "WINDOW PLANNER",
     [](HeadlessPlatform& k) {
       k.Type("l"); Down(k, 2); k.Enter().Type("EM12KX").Enter().Esc();
       k.Type("c"); Down(k, 2); k.Enter().Type("x").Ext(scan::F(9));
       k.Ext(scan::Right).Ext(scan::Down).Ext(scan::F(1)).Ext(scan::F(1)).Ext(scan::PgDn).Ext(scan::F(10)).Esc().Esc();
     }},
    {"SkedRanking", " Planner for it",
     [](HeadlessPlatform& k) {
       k.Type("l"); Down(k, 2); k.Enter().Type("EM12KX").Enter().Esc();
       k.Type("c"); Down(k, 2); k.Enter().Type("x").Ext(scan::F(9));
       k.Ext(scan::F(2)).Ext(scan::Down).Ext(scan::F(10)).Ext(scan::PgDn).Esc().Esc().Esc();
     }},
    {"SkedSheet", " Periods",
     [](HeadlessPlatform& k) {
       k.Type("l"); Down(k, 2); k.Enter().Type("EM12KX").Enter().Esc();
       k.Type("c"); Down(k, 2); k.Enter().Type("x").Ext(scan::F(9));
       k.Ext(scan::Right).Ext(scan::F(3)).Ext(scan::PgDn).Ext(scan::F(10)).Esc().Esc().Esc();
     }},
    {"TrackPeriods", "Transmit",
     [](HeadlessPlatform& k) { k.Type("c").Type("R").Wait(60000).Wait(60000).Esc(); }},
    {"TrackDxBox", " DX STATION ",
     [](HeadlessPlatform& k) {
       k.Type("l"); Down(k, 2); k.Enter().Type("EM12KX").Enter().Esc();
       k.Type("c").Type("R").Wait(3000).Ext(scan::F(3)).Wait(500).Type(" ").Wait(500).Type(" ").Wait(500).Esc();
       k.Wait(2000).Esc();
     }},
    {"TrackCallInfo", "Address ",
     [](HeadlessPlatform& k) {
       k.Type("c").Type("R").Wait(1000).Ext(scan::F(3)).Type(" ").Type(" ").Type(" ").Enter();
       k.Type("k1abc").Enter().Type("x").Wait(2000).Esc();
     }},
    {"TrackOtherTarget", "Cassiopeia",
     [](HeadlessPlatform& k) {
       k.Type("c").Type("R").Wait(1000).Ext(scan::F(2)).Wait(1000).Ext(scan::F(6)).Wait(3000).Esc();
     }},
    {"TrackSpatial", " SPATIAL OFF-SET ",
     [](HeadlessPlatform& k) { k.Type("c").Type("R").Wait(2000).Ext(scan::F(4)).Wait(2000).Esc().Wait(1000).Esc(); }},
    {"IntervalNotice", "Calculation Interval must be 1 to 1440 mins",
     [](HeadlessPlatform& k) { k.Type("c").Type("M").Enter(); }, [](CoreState& s) { s.DT = 0; }},
    {"TimeAdjust", "December 2001", [](HeadlessPlatform& k) { k.Type("g"); Down(k, 13); k.Enter().Ext(scan::Right).Ext(scan::Up).Esc(); }},
};

class MonochromeScreens : public ::testing::TestWithParam<Case> {};

TEST_P(MonochromeScreens, ShowOnlyTheMonochromeSet) {
  TempDir dir;
  for (const char* f : {"EME0.DAT", "EME1.DAT", "EME2.DAT", "EMEDUBUS.TXT"}) {
    const std::filesystem::path from = std::filesystem::path(SELV_SOURCE_DIR) / "data" / f;
    if (std::filesystem::exists(from)) std::filesystem::copy_file(from, dir.path() / f);
  }
  if (GetParam().settings) {
    std::string bytes = TempDir::Get("EME0.DAT");
    CoreState s;
    DecodeSettings(reinterpret_cast<const uint8_t*>(bytes.data()), s);
    GetParam().settings(s);
    const SettingsRecord r = EncodeSettings(s);
    TempDir::Put("EME0.DAT", std::string(r.begin(), r.end()));
  }
  MonochromeWatch<Recorder> watch;
  watch.SetNowUtc(2001, 12, 5, 9, 15, 7);
  watch.idleLimitMicros = int64_t{60} * 1000000;
  watch.wanted = GetParam().shows;
  watch.Ext(scan::F(10));
  GetParam().keys(watch);
  try {
    RunSelvcore(watch);
  } catch (const ScriptEnded&) {
  }
  watch.Check(ScreenGrid());
  EXPECT_TRUE(watch.ScriptDone()) << "the screen did not take every key";
  EXPECT_TRUE(watch.sawWanted) << "never showed \"" << watch.wanted << "\"";
  EXPECT_EQ(watch.fault, "");
}

INSTANTIATE_TEST_SUITE_P(AfterF10, MonochromeScreens, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// The colour set is the one the program starts in, and F10 twice brings it back.
TEST(MonochromeSwitch, F10TwiceGivesTheColourSetBack) {
  SelvcoreRun run;
  run.keys.Ext(scan::F(10)).Ext(scan::F(10)).Type("c");
  ASSERT_FALSE(run.Run().ended);
  EXPECT_EQ(ScreenAttr(1, 1), Attr(LightGray, Black));  // the left antenna's shaded row
  EXPECT_EQ(ScreenAttr(2, 2), Attr(White, Black));
  EXPECT_EQ(ScreenAttr(31, 1), Attr(Yellow, Black));    // the title
  EXPECT_EQ(ScreenAttr(1, 25), Attr(White, Black));     // "[Esc] "
  EXPECT_EQ(ScreenAttr(7, 25), Attr(Yellow, Black));    // "DOS/Menu"
}

// In the monochrome set the main frame's title and key hints are bright,
// their descriptions normal: the frame keeps its look without colours.
TEST(MonochromeSwitch, TheMainFrameKeepsItsEmphasis) {
  SelvcoreRun run;
  run.keys.Ext(scan::F(10));
  ASSERT_FALSE(run.Run().ended);
  EXPECT_EQ(ScreenAttr(31, 1), Attr(White, Black));
  EXPECT_EQ(ScreenAttr(1, 25), Attr(White, Black));
  EXPECT_EQ(ScreenAttr(7, 25), Attr(LightGray, Black));
  EXPECT_EQ(ScreenAttr(31, 2), Attr(LightGray, Black));  // the version line
}

}  // namespace
