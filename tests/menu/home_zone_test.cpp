// A home station chosen in the Locations menu by grid square, from the
// call-sign list or from the station database: the zone in force is shown in
// the same entry and asked for, so that the zone of the shipped example
// station never stays on for another place unnoticed.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "console/colors.h"
#include "console/pckeys.h"
#include "tests/menu/menu_script.h"

namespace {

// Line 2, 4 or 6 of the Locations menu with the station's entry typed.
struct HomeWay {
  const char* name;
  int line;
  const char* typed;
  int zoneX, zoneY;  // where "UTC Zone" is asked
  const char* zoneShown;  // the zone in force, as shown
};

const HomeWay kWays[] = {
    // The example station's zone, which neither a grid square nor a call sign changes.
    {"grid square", 4, "jo62ll", 41, 11, "10.0"},
    {"call-sign list", 2, "k1abc", 41, 9, "10.0"},
    // The database's entry brings its country's.
    {"database", 6, "dl", 64, 24, "1.0"},
};

// The settings as saved to EME0.DAT.
CoreState Saved() {
  const std::string bytes = TempDir::Get("EME0.DAT");
  CoreState s;
  EXPECT_EQ(bytes.size(), 155u);
  if (bytes.size() == 155u) DecodeSettings(reinterpret_cast<const uint8_t*>(bytes.data()), s);
  return s;
}

TEST(HomeZone, EachWayShowsTheZoneInForceInItsEntryAndAsksForIt) {
  for (const HomeWay& w : kWays) {
    SCOPED_TRACE(w.name);
    SelvcoreRun run;
    Session session(run.keys);
    session.LocationsLine(w.line);
    run.keys.Type(w.typed).Enter();  // the script ends at the question
    ASSERT_FALSE(run.Run().ended);
    EXPECT_EQ(ScreenText(w.zoneX, w.zoneY, 8), "UTC Zone") << ScreenDump();
    EXPECT_EQ(ScreenAttr(w.zoneX, w.zoneY), Attr(Green, Black));
    const std::string shown = w.zoneShown;
    EXPECT_EQ(ScreenText(w.zoneX + 9, w.zoneY, static_cast<int>(shown.size())), shown);
    EXPECT_EQ(ScreenAttr(w.zoneX + 9, w.zoneY), Attr(Yellow, Black));
    EXPECT_EQ(run.keys.cursorX, w.zoneX + 9);
    EXPECT_EQ(run.keys.cursorY, w.zoneY);
  }
  // The entry's own texts are kept: the grid square's prompt and the
  // database's prompt line.
  SelvcoreRun grid;
  Session(grid.keys).LocationsLine(4);
  grid.keys.Type("jo62ll").Enter();
  ASSERT_FALSE(grid.Run().ended);
  EXPECT_EQ(ScreenText(20, 11, 21), " Grid Square JO62LL  ");
  SelvcoreRun database;
  Session(database.keys).LocationsLine(6);
  database.keys.Type("dl").Enter();
  ASSERT_FALSE(database.Run().ended);
  EXPECT_EQ(ScreenText(26, 24, 22), "Enter Prefix or Number");
  EXPECT_EQ(ScreenText(56, 24, 5), "as HM");
  EXPECT_EQ(ScreenText(67, 25, 11), "[PgUp/PgDn]");
}

// Locations > "Input  a HM Grid Square" JO62ll, the zone of Berlin, then
// General Setup > Save: the file holds the zone typed, not the example's.
TEST(HomeZone, TheZoneTypedIsInForceAndSaved) {
  for (const HomeWay& w : kWays) {
    SCOPED_TRACE(w.name);
    SelvcoreRun run;
    Session session(run.keys);
    session.LocationsLine(w.line);
    run.keys.Type(w.typed).Enter();
    run.keys.Type("2.0  ").Enter();
    session.BackToBar();
    run.keys.Type("g").Type("s");
    ASSERT_FALSE(run.Run().ended);
    EXPECT_EQ(state.GMT, 2.0);
    EXPECT_FALSE(state.InvalidHMTime) << "the home has a zone now";
    const CoreState saved = Saved();
    EXPECT_EQ(saved.GMT, 2.0);
    EXPECT_NE(saved.CALL, "ZZ1EME");
  }
}

TEST(HomeZone, EnterTakesTheZoneShown) {
  SelvcoreRun run;
  Session session(run.keys);
  session.LocationsLine(6);
  run.keys.Type("dl").Enter().Enter();
  session.BackToBar();
  ASSERT_FALSE(run.Run().ended);
  EXPECT_EQ(state.CALL, "DL");
  EXPECT_EQ(state.GMT, 1.0);
  EXPECT_FALSE(state.InvalidHMTime);
}

// A zone no place has rings the bell and is asked again.
TEST(HomeZone, AZoneOfNoPlaceIsAskedAgain) {
  SelvcoreRun run;
  Session session(run.keys);
  session.LocationsLine(4);
  run.keys.Type("jo62ll").Enter();
  run.keys.Type("24.0 ").Enter();
  run.keys.Type("1.0  ").Enter();
  session.BackToBar();
  ASSERT_FALSE(run.Run().ended);
  EXPECT_EQ(run.keys.bells, 1);
  EXPECT_EQ(state.GMT, 1.0);
  EXPECT_EQ(state.CALL, "JO62LL");
}

// Escape at the question leaves the home station as it was before the
// choice, the example station with its own zone.
TEST(HomeZone, EscapeAtTheQuestionKeepsTheHomeStationBefore) {
  for (const HomeWay& w : kWays) {
    SCOPED_TRACE(w.name);
    SelvcoreRun run;
    Session session(run.keys);
    session.LocationsLine(w.line);
    run.keys.Type(w.typed).Enter().Esc();  // the Locations menu comes back
    ASSERT_FALSE(run.Run().ended);
    EXPECT_EQ(state.CALL, "ZZ1EME");
    EXPECT_EQ(state.QTH, "Glenharrow");
    EXPECT_EQ(state.GMT, 10.0);
    EXPECT_EQ(state.LAD, 37);
    EXPECT_EQ(state.LAS, 'S');
    EXPECT_EQ(state.LOD, 145);
    EXPECT_NEAR(state.N1, -37.5 * M_PI / 180, 1e-12);
    EXPECT_FALSE(state.InvalidHMTime);
    EXPECT_EQ(ScreenText(21, 19, 20), "Home ... ZZ1EME     ");
  }
}

}  // namespace
