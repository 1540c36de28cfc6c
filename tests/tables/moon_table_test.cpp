// Moon position table: printed report against the reference model, the
// screen layout, paging and the completion prompt.
#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <vector>

#include "console/colors.h"
#include "console/cp437.h"
#include "console/crt.h"
#include "console/headless.h"
#include "console/pckeys.h"
#include "shared/state.h"
#include "table_fixture.h"
#include "tables/table_specs.h"
#include "tables/tables.h"

namespace {

const std::string kRule70(70, '=');

std::vector<std::string> MoonHeading(const std::string& weekdayAndDate) {
  return {kRule70,
          "MOON LOCATION    Winter Time   Location G4ABC     Cambridge",
          "UTC " + weekdayAndDate + "       Beam Width 10.0\u00b0  52:12:30 N   0:7:15 E",
          "=============== Moon ======================================== Sun ====",
          "  UTC Local   AZ     EL   DEC    GHA     TK HM-HM   dB  |  AZ    EL ",
          kRule70};
}

class MoonTableTest : public TableTest {
 protected:
  std::vector<DayLine> ReferenceRows(double dn, double gm, double dt) {
    return ReferenceDay([this](double d, double g, int y) { return ref::MoonRow(setup, d, g, y); }, dn, gm, dt,
                        2001);
  }
};

TEST_F(MoonTableTest, PrintedDayAtSixtyMinutesMatchesTheReferenceWithAPageBreak) {
  Range(2001, 12, 5, 12, 5, 1E-13, 60);
  UserPage(2, 1, 16);  // 12 content lines a page: the heading and six rows
  console.platform.Esc();
  ASSERT_TRUE(Run(Home_Moon_Calc));

  const double dn = ref::DayNumber(2001, 12, 5);
  const auto day = ReferenceRows(dn, 1E-13, 1);
  int rows = 0;
  for (const auto& l : day) rows += l.gap ? 0 : 1;
  ASSERT_GT(rows, 6) << "the fixture must fill more than one page";

  const auto expected = Paginate(MoonHeading("Wednesday  5/12/2001"), day, 2, 12, 16);
  const auto printed = PrinterLines();
  ASSERT_EQ(printed.size() % 16, 0u) << "whole pages only";
  EXPECT_EQ(printed, expected);
  EXPECT_EQ(state.FinishCalcFlag, 1);
  EXPECT_EQ(state.SS, 0);
}

TEST_F(MoonTableTest, HandCheckedRowFields) {
  // One row of the reference, taken apart: the columns of the printer row.
  const double dn = ref::DayNumber(2001, 12, 5);
  Range(2001, 12, 5, 12, 5, 1E-13, 60);
  UserPage(0, 0, 200);
  console.platform.Esc();
  ASSERT_TRUE(Run(Home_Moon_Calc));
  const auto printed = PrinterLines();
  ASSERT_GT(printed.size(), 7u);
  const std::string& row = printed[6];
  // " hhmm Lhhmm AAA.AA EE.EE DDD.DD GGG.GG TTTT DDDDD -L.LL | ..."
  ASSERT_GE(row.size(), 58u);
  EXPECT_EQ(row[0], ' ');
  EXPECT_EQ(row.substr(55, 3), " | ");
  const std::string utc = row.substr(1, 4);
  const double gm = std::stoi(utc.substr(0, 2)) + std::stoi(utc.substr(2)) / 60.0;
  const ref::MoonView v = ref::MoonAt(setup.home, dn, gm + 1E-13, 2001);
  EXPECT_EQ(std::stod(row.substr(12, 6)), v.azDeg);
  EXPECT_EQ(std::stod(row.substr(19, 5)), v.elDeg);
  // The geocentric elevation passed the 1-degree test; the station sees the
  // Moon lower by the parallax, about 0.95 degrees near the horizon.
  EXPECT_GE(v.geoElDeg, 1.0);
  EXPECT_LT(v.elDeg, v.geoElDeg);
  EXPECT_GT(v.elDeg, v.geoElDeg - 1.01);
  // Path loss: -40 log10 RO + 0.05 - 1.03, two decimals, never positive.
  const double db = std::stod(row.substr(50, 5));
  EXPECT_NEAR(db, -40 * std::log10(v.ro) + 0.05 - 1.03, 0.0051);
  EXPECT_LE(db, 0);
  // Doppler of the own echo at 144 MHz: -2 DV f / c, whole hertz.
  EXPECT_NEAR(std::stod(row.substr(44, 5)), std::trunc(-2 * v.dv * 144e6 / 3e8), 0.5);
}

TEST_F(MoonTableTest, NoTimeZoneShowsDashesAndBlankMarkerOnScreenAndPaper) {
  state.InvalidHMTime = true;
  setup.homeNoZone = true;
  Range(2001, 12, 5, 12, 5, 1E-13, 60);
  UserPage(0, 0, 200);
  console.platform.Esc();
  ASSERT_TRUE(Run(Home_Moon_Calc));
  const auto printed = PrinterLines();
  ASSERT_GT(printed.size(), 6u);
  EXPECT_EQ(printed[6].substr(5, 6), "  --- ");
  const auto day = ReferenceRows(ref::DayNumber(2001, 12, 5), 1E-13, 1);
  EXPECT_EQ(printed[6], day.front().text);
}

TEST_F(MoonTableTest, FrameHeadingAndFirstRowOnTheScreen) {
  Range(2001, 12, 5, 12, 5, 1E-13, 60);
  // No keys: the run stops where it first waits, at the pause after row 22.
  EXPECT_FALSE(Run(Home_Moon_Calc));
  auto at = [](int x, int y) { return ScreenChar(x, y); };
  EXPECT_EQ(at(5, 1), 201);
  EXPECT_EQ(at(73, 1), 187);
  EXPECT_EQ(at(6, 1), 205);
  EXPECT_EQ(at(5, 2), 186);
  EXPECT_EQ(at(5, 4), 204);
  EXPECT_EQ(at(10, 4), 209);
  EXPECT_EQ(at(60, 4), 203);
  EXPECT_EQ(at(73, 4), 185);
  EXPECT_EQ(at(10, 6), 216);
  EXPECT_EQ(at(60, 6), 206);
  EXPECT_EQ(at(67, 22), 179);
  EXPECT_EQ(at(60, 22), 186);
  EXPECT_EQ(at(5, 23), 200);
  EXPECT_EQ(at(10, 23), 207);
  EXPECT_EQ(at(60, 23), 202);
  EXPECT_EQ(at(73, 23), 188);
  EXPECT_EQ(ScreenAttr(5, 1) & 0x0F, Green);

  EXPECT_EQ(ScreenText(7, 2, 13), "MOON LOCATION");
  EXPECT_EQ(ScreenText(21, 2, 6), "Winter");
  EXPECT_EQ(ScreenText(28, 2, 4), "Time");
  EXPECT_EQ(ScreenText(35, 2, 5), "G4ABC");
  EXPECT_EQ(ScreenText(43, 2, 9), "Cambridge");
  EXPECT_EQ(ScreenText(63, 2, 10), "52:12:30 N");
  EXPECT_EQ(ScreenText(11, 3, 9), "Wednesday");
  EXPECT_EQ(ScreenText(20, 3, 20), "  5/12/2001  144 MHz");
  EXPECT_EQ(ScreenAttr(36, 3) & 0x0F, LightGreen);  // " MHz"
  EXPECT_EQ(ScreenText(43, 3, 10), "Beam Width");
  EXPECT_EQ(ScreenText(54, 3, 5), "10.0\xf8");
  EXPECT_EQ(ScreenText(62, 3, 8), "0:7:15 E");
  EXPECT_EQ(ScreenText(29, 4, 6), " Moon ");
  EXPECT_EQ(ScreenText(65, 4, 5), " Sun ");
  EXPECT_EQ(ScreenText(44, 5, 3), "T\xf8K");
  EXPECT_EQ(ScreenText(49, 5, 5), "HM-HM");

  // The first row on row 7, column by column as on paper (less the blank
  // in front and the Sun part).
  const auto day = ReferenceRows(ref::DayNumber(2001, 12, 5), 1E-13, 1);
  const std::string& p = day.front().text;
  ASSERT_GE(p.size(), 58u);
  EXPECT_EQ(ScreenChar(5, 7), 186);
  EXPECT_EQ(ScreenText(6, 7, 4), p.substr(1, 4));
  EXPECT_EQ(ScreenText(11, 7, 5), p.substr(6, 5));
  EXPECT_EQ(ScreenText(17, 7, 6), p.substr(12, 6));
  EXPECT_EQ(ScreenText(24, 7, 5), p.substr(19, 5));
  EXPECT_EQ(ScreenText(30, 7, 6), p.substr(25, 6));
  EXPECT_EQ(ScreenText(37, 7, 6), p.substr(32, 6));
  EXPECT_EQ(ScreenText(44, 7, 4), p.substr(39, 4));
  EXPECT_EQ(ScreenText(49, 7, 5), p.substr(44, 5));
  EXPECT_EQ(ScreenText(55, 7, 5), p.substr(50, 5));
  EXPECT_EQ(ScreenChar(60, 7), 186);
  EXPECT_EQ(ScreenChar(73, 7), 186);
  EXPECT_EQ(ScreenAttr(6, 7) & 0x0F, LightGreen);
  EXPECT_EQ(ScreenAttr(12, 7) & 0x0F, Yellow);
  if (p.size() > 58) {
    EXPECT_EQ(ScreenText(61, 7, 6), p.substr(58, 6));
    EXPECT_EQ(ScreenText(68, 7, 5), p.substr(65, 5));
  } else {
    EXPECT_EQ(ScreenText(61, 7, 12), std::string(6, ' ') + "\xb3" + std::string(5, ' '));
  }
}

TEST_F(MoonTableTest, StartDayBeyondTheMonthShowsTheRealDateInTheHeadings) {
  // 31 February 2001 is 3 March; the range to 1 March then holds that one day.
  Range(2001, 2, 31, 3, 1, 20.0, 60);
  UserPage(0, 0, 200);
  EXPECT_FALSE(Run(Home_Moon_Calc));  // stops at the completion prompt
  EXPECT_EQ(ScreenText(11, 3, 20), "Saturday   3/ 3/2001");
  EXPECT_EQ(ScreenText(5, 24, 14), "Completed ... ");
  const auto printed = PrinterLines();
  ASSERT_GT(printed.size(), 2u);
  EXPECT_EQ(printed[2].substr(0, 24), "UTC Saturday   3/ 3/2001");
}

}  // namespace

namespace {

// What of a screen page no data row writes: the heading rows, the bottom
// line and the columns right of the frame.
std::string PageFrame() {
  std::string out;
  auto cells = [&](int x, int y, int n) {
    for (int i = 0; i < n; ++i) {
      out.push_back(static_cast<char>(ScreenChar(x + i, y)));
      out.push_back(static_cast<char>(ScreenAttr(x + i, y)));
    }
  };
  for (int y = 1; y <= 6; ++y) cells(1, y, 80);
  cells(1, 23, 80);
  for (int y = 7; y <= 22; ++y) cells(74, y, 7);
  return out;
}

// A later page of a day shows the frame and heading as a fresh drawing in
// the same colours shows them, though the run copies its first frame.
TEST_F(MoonTableTest, ALaterPageShowsTheFrameAndHeadingAsDrawnAfresh) {
  for (int turns = 1; turns <= 2; ++turns) {
    SetUp();
    Range(2001, 12, 5, 12, 5, 1E-13, 1);
    console.platform.Type(std::string(static_cast<size_t>(turns), ' '));
    ASSERT_FALSE(Run(Home_Moon_Calc));  // waits at the pause after page turns + 1
    const std::string page = PageFrame();
    SetTextAttr(ScreenAttr(1, 1));  // the colours the page was cleared in
    ClrScr();
    MoonTable().drawFrame();
    MoonTable().screenHeading();
    EXPECT_EQ(page, PageFrame()) << "page " << turns + 1;
  }
}

}  // namespace
