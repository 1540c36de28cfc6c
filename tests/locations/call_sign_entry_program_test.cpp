// The call-sign entries of the Locations menu through the whole program: a
// station the call-sign list holds without a grid square says why it cannot
// be taken, and the Add form offers its grid square (F3) only on the field
// where F3 works.
#include <gtest/gtest.h>

#include <string>

#include "console/pckeys.h"
#include "console/screen.h"
#include "tests/menu/menu_script.h"

namespace {

// SM5EXA is in the shipped EMEDUBUS.TXT with an empty grid field.
TEST(CallSignEntry, AStationWithoutAGridSquareSaysSo) {
  const struct {
    const char* station;
    int line;  // on the Locations menu
    int x, y;  // the call-sign field
  } cases[] = {{"DX", 1, 32, 8}, {"home", 2, 32, 9}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.station);
    SelvcoreRun run;
    Session session(run.keys);
    session.LocationsLine(c.line);
    run.keys.Type("sm5exa").Enter();
    ASSERT_FALSE(run.Run().ended);  // asks for a call sign again
    bool said = false;
    for (const auto& p : run.keys.pauses) said = said || p.screen.find("No Grid") != std::string::npos;
    EXPECT_TRUE(said) << "no word of why the call was not taken";
    EXPECT_EQ(ScreenText(21, c.y, 10), "Call Sign?");
    EXPECT_EQ(ScreenText(c.x, c.y, 8), std::string(8, '\xB0'));  // an empty field again
    EXPECT_FALSE(state.LocationSelected);
  }
}

TEST(CallSignEntry, TheAddFormOffersTheGridSquareOnTheCallSignOnly) {
  SelvcoreRun run;
  Session session(run.keys);
  session.LocationsLine(8);
  run.keys.Type("ZZ1ABC");
  ASSERT_FALSE(run.Run().ended);
  EXPECT_EQ(ScreenText(28, 8, 19), " ADD A NEW LOCATION") << ScreenDump();
  EXPECT_EQ(ScreenText(30, 14, 17), "[F3]  Grid Square");

  // On the zone and every later field the hint is gone, and F3 does nothing.
  const char* later[] = {"", "10\r", "10\rSomewhere\r", "10\rSomewhere\r37\r"};
  for (const char* keys : later) {
    SCOPED_TRACE(keys);
    SelvcoreRun again;
    Session s(again.keys);
    s.LocationsLine(8);
    again.keys.Type("ZZ1ABC\r").Type(keys).Ext(scan::F(3));
    ASSERT_FALSE(again.Run().ended);
    EXPECT_EQ(ScreenText(30, 14, 17), std::string(17, ' ')) << ScreenDump();
    EXPECT_EQ(ScreenText(32, 10, 6), "ZZ1ABC");
    EXPECT_EQ(ScreenText(20, 10, 9), "Call Sign");  // no grid entry opened
  }
}

}  // namespace
