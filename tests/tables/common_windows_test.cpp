// Common EME windows: printed report against the reference model over two
// days with page breaks, window boundaries at 1-minute steps, the screen.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "console/colors.h"
#include "console/headless.h"
#include "shared/state.h"
#include "table_fixture.h"
#include "tables/tables.h"

namespace {

const std::string kRule76(76, '=');

std::vector<std::string> CommonHeading(const std::string& weekdayAndDate) {
  return {kRule76,
          "          COMMON MOON WINDOW for UTC " + weekdayAndDate,
          kRule76,
          "HOME STATION    Winter Time              DX STATION",
          " G4ABC         Cambridge            W1XYZ          Boston",
          " 52:12:30 N    0:7:15 E               42:21:0 N     71:4:0 W",
          kRule76,
          " UTC Local  AZ    EL   DEC   GHA  HM-HM Local   AZ   EL  HM-DX POL  dB  T\u00b0K",
          kRule76};
}

class CommonWindowsTest : public TableTest {
 protected:
  std::vector<DayLine> ReferenceRows(double dn, double gm, double dt) {
    auto rows = ReferenceDay([this](double d, double g, int y) { return ref::CommonWindowRow(setup, d, g, y); }, dn,
                             gm, dt, 2001);
    std::erase_if(rows, [](const DayLine& l) { return l.gap; });  // never printed by this table
    return rows;
  }
};

TEST_F(CommonWindowsTest, TwoPrintedDaysMatchTheReferenceEachDayOnNewPages) {
  Range(2001, 12, 5, 12, 6, 1E-13, 60);
  UserPage(2, 1, 16);  // 12 content lines: the heading and three rows
  console.platform.Esc();
  ASSERT_TRUE(Run(Home_DX_Calc));

  const double dn = ref::DayNumber(2001, 12, 5);
  const auto day1 = ReferenceRows(dn, 1E-13, 1);
  const auto day2 = ReferenceRows(dn + 1, 1E-13, 1);
  ASSERT_GT(day1.size(), 3u) << "the fixture must fill more than one page";
  auto expected = Paginate(CommonHeading("Wednesday  5/12/2001"), day1, 2, 12, 16);
  const auto second = Paginate(CommonHeading("Thursday   6/12/2001"), day2, 2, 12, 16);
  expected.insert(expected.end(), second.begin(), second.end());
  const auto printed = PrinterLines();
  EXPECT_EQ(printed.size() % 16, 0u) << "whole pages only";
  EXPECT_EQ(printed, expected);
}

TEST_F(CommonWindowsTest, WindowOpensAndClosesWhereBothElevationsCrossZero) {
  // At 1-minute steps the first row is the first minute with the Moon's
  // geocentric elevation above 0.00 at both stations, the last row the last
  // such minute before it sets at one of them.
  Range(2001, 12, 5, 12, 5, 1E-13, 1);
  UserPage(0, 0, 2000);
  console.platform.Esc();
  ASSERT_TRUE(Run(Home_DX_Calc));
  const auto printed = PrinterLines();
  std::vector<std::string> rows;
  for (size_t i = 9; i < printed.size(); ++i)
    if (!printed[i].empty()) rows.push_back(printed[i]);
  ASSERT_GT(rows.size(), 60u);
  const double dn = ref::DayNumber(2001, 12, 5);
  auto minute = [](const std::string& row) { return std::stoi(row.substr(0, 2)) * 60 + std::stoi(row.substr(2, 2)); };
  auto up = [&](int m) {
    const double gm = 1E-13 + m / 60.0;
    return ref::MoonAt(setup.home, dn, gm, 2001).geoElDeg > 0 && ref::MoonAt(setup.dx, dn, gm, 2001).geoElDeg > 0;
  };
  const int first = minute(rows.front());
  const int last = minute(rows.back());
  EXPECT_TRUE(up(first));
  EXPECT_FALSE(up(first - 1));
  EXPECT_TRUE(up(last));
  EXPECT_FALSE(up(last + 1));
  // One window, no gaps: every minute between is a row.
  EXPECT_EQ(static_cast<int>(rows.size()), last - first + 1);
  // The printed window closes when the Moon sets at home (Cambridge lies east).
  EXPECT_LE(ref::MoonAt(setup.home, dn, 1E-13 + (last + 1) / 60.0, 2001).geoElDeg, 0);
}

TEST_F(CommonWindowsTest, SameStationGivesEqualDopplersAndNoOffset) {
  auto& s = state;
  s.N2 = s.N1;
  s.E2 = s.E1;
  s.DXGMT = 0;
  setup.dx = setup.home;
  Range(2001, 12, 5, 12, 5, 1E-13, 60);
  UserPage(0, 0, 2000);
  console.platform.Esc();
  ASSERT_TRUE(Run(Home_DX_Calc));
  const auto printed = PrinterLines();
  ASSERT_GT(printed.size(), 9u);
  const std::string& row = printed[9];
  // D1 and D2 fields, then the offset.
  EXPECT_EQ(row.substr(34, 5), row.substr(57, 5)) << row;
  EXPECT_EQ(row.substr(63, 3), "  0") << row;
}

TEST_F(CommonWindowsTest, GridSquareDXShowsDashesAndLookedUpCallOnScreen) {
  auto& s = state;
  s.LocationSelected = true;
  s.DataCallSign = "K1JT";
  s.DXGrid = "FN42LI";
  s.DXQTH = "Grid Square";
  s.InvalidDXTime = true;
  Range(2001, 12, 5, 12, 5, 5.0, 60);
  EXPECT_FALSE(Run(Home_DX_Calc));  // stops at the completion prompt
  EXPECT_EQ(ScreenText(44, 5, 4), "K1JT");
  EXPECT_EQ(ScreenText(64, 5, 6), "FN42LI");
  EXPECT_EQ(ScreenText(16, 2, 27), "COMMON MOON WINDOW for UTC ");
  EXPECT_EQ(ScreenText(43, 2, 20), "Wednesday  5/12/2001");
  EXPECT_EQ(ScreenText(4, 4, 12), "HOME STATION");
  EXPECT_EQ(ScreenAttr(44, 4) & 0x0F, LightCyan);
  EXPECT_EQ(ScreenText(64, 4, 8), " 144 MHz");
  EXPECT_EQ(ScreenText(44, 6, 9), "42:21:0 N");
  EXPECT_EQ(ScreenText(64, 6, 8), "71:4:0 W");
  EXPECT_EQ(ScreenText(75, 8, 3), "T\xf8K");
  // First row on row 10, DX local time not shown.
  EXPECT_EQ(ScreenChar(2, 10), 186);
  EXPECT_EQ(ScreenChar(42, 10), 186);
  EXPECT_EQ(ScreenText(43, 10, 5), " --- ");
  EXPECT_EQ(ScreenText(3, 10, 4), "0500");
  // Frame.
  EXPECT_EQ(ScreenChar(2, 1), 201);
  EXPECT_EQ(ScreenChar(79, 1), 187);
  EXPECT_EQ(ScreenChar(42, 3), 203);
  EXPECT_EQ(ScreenChar(42, 5), 186);
  EXPECT_EQ(ScreenChar(7, 7), 209);
  EXPECT_EQ(ScreenChar(42, 7), 206);
  EXPECT_EQ(ScreenChar(74, 9), 216);
  EXPECT_EQ(ScreenChar(42, 23), 202);
  EXPECT_EQ(ScreenChar(7, 23), 207);
  // Completion prompt.
  EXPECT_EQ(ScreenText(3, 24, 14), "Completed ... ");
  EXPECT_EQ(ScreenText(20, 24, 20), "[Esc] Return to Menu");
  EXPECT_EQ(ScreenText(45, 24, 28), "[+ -] Add or Subtract a Day ");
}

}  // namespace
