// Sun position table: printed report against the reference model, the Moon
// columns while the Moon is down, the screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/colors.h"
#include "console/headless.h"
#include "shared/state.h"
#include "table_fixture.h"
#include "tables/tables.h"

namespace {

const std::string kRule67(67, '=');

std::vector<std::string> SunHeading(const std::string& weekdayAndDate) {
  return {kRule67,
          " SUN and MOON for UTC " + weekdayAndDate,
          kRule67,
          " HOME STATION                                Winter  Time",
          " G4ABC        Cambridge",
          " 52:12:30 N   0:7:15 E",
          "===================== Sun ======================= Moon ============",
          " UTC Local   AZ   EL    RA   DEC   GHA    AZ   EL   RA    DEC   GHA",
          kRule67};
}

class SunTableTest : public TableTest {
 protected:
  std::vector<DayLine> ReferenceRows(double dn, double gm, double dt) {
    auto rows =
        ReferenceDay([this](double d, double g, int y) { return ref::SunRow(setup, d, g, y); }, dn, gm, dt, 2001);
    std::erase_if(rows, [](const DayLine& l) { return l.gap; });
    return rows;
  }
};

TEST_F(SunTableTest, PrintedDayAtSixtyMinutesMatchesTheReferenceWithAPageBreak) {
  Range(2001, 12, 5, 12, 5, 1E-13, 60);
  UserPage(2, 1, 16);
  console.platform.Esc();
  ASSERT_TRUE(Run(Home_Sun_Calc));
  const auto day = ReferenceRows(ref::DayNumber(2001, 12, 5), 1E-13, 1);
  ASSERT_GT(day.size(), 3u);
  const auto printed = PrinterLines();
  EXPECT_EQ(printed.size() % 16, 0u);
  EXPECT_EQ(printed, Paginate(SunHeading("Wednesday  5/12/2001"), day, 2, 12, 16));
}

TEST_F(SunTableTest, MoonColumnsBlankWhileTheMoonIsDown) {
  // On 5 December 2001 the Moon is down at Cambridge from about 12h to 20h UT.
  Range(2001, 12, 5, 12, 5, 1E-13, 60);
  UserPage(0, 0, 2000);
  console.platform.Esc();
  ASSERT_TRUE(Run(Home_Sun_Calc));
  const auto printed = PrinterLines();
  bool sawBlank = false, sawMoon = false;
  for (size_t i = 9; i < printed.size(); ++i) {
    const std::string& row = printed[i];
    if (row.empty()) continue;
    ASSERT_EQ(row.size(), 68u) << row;
    const std::string moon = row.substr(39);
    if (moon == std::string(29, ' ')) {
      sawBlank = true;
    } else {
      sawMoon = true;
      EXPECT_NE(moon.find('.'), std::string::npos) << row;
    }
  }
  EXPECT_TRUE(sawBlank);
  EXPECT_TRUE(sawMoon);
}

TEST_F(SunTableTest, FrameAndHeadingOnTheScreen) {
  Range(2001, 12, 5, 12, 5, 1E-13, 60);
  EXPECT_FALSE(Run(Home_Sun_Calc));  // stops at the completion prompt
  EXPECT_EQ(ScreenText(10, 2, 6), "Winter");
  EXPECT_EQ(ScreenText(17, 2, 4), "Time");
  EXPECT_EQ(ScreenText(27, 2, 41), "SUN and MOON for UTC Wednesday  5/12/2001");
  EXPECT_EQ(ScreenAttr(48, 2) & 0x0F, Yellow);
  EXPECT_EQ(ScreenText(8, 4, 12), "HOME STATION");
  EXPECT_EQ(ScreenText(22, 4, 5), "G4ABC");
  EXPECT_EQ(ScreenText(31, 4, 9), "Cambridge");
  EXPECT_EQ(ScreenText(50, 4, 10), "52:12:30 N");
  EXPECT_EQ(ScreenText(62, 4, 8), "0:7:15 E");
  EXPECT_EQ(ScreenText(31, 5, 5), " Sun ");
  EXPECT_EQ(ScreenText(58, 5, 6), " Moon ");
  EXPECT_EQ(ScreenText(42, 6, 3), "GHA");
  EXPECT_EQ(ScreenAttr(42, 6) & 0x0F, LightRed);
  EXPECT_EQ(ScreenText(71, 6, 3), "GHA");
  EXPECT_EQ(ScreenAttr(71, 6) & 0x0F, LightGreen);
  EXPECT_EQ(ScreenChar(6, 1), 201);
  EXPECT_EQ(ScreenChar(6, 3), 204);
  EXPECT_EQ(ScreenChar(46, 3), 205);
  EXPECT_EQ(ScreenChar(46, 5), 203);
  EXPECT_EQ(ScreenChar(11, 5), 209);
  EXPECT_EQ(ScreenChar(46, 7), 206);
  EXPECT_EQ(ScreenChar(11, 7), 216);
  EXPECT_EQ(ScreenChar(75, 23), 188);
  // The first row on row 8, as on paper.
  const auto day = ReferenceRows(ref::DayNumber(2001, 12, 5), 1E-13, 1);
  ASSERT_FALSE(day.empty());
  const std::string& p = day.front().text;
  EXPECT_EQ(ScreenText(7, 8, 4), p.substr(0, 4));
  EXPECT_EQ(ScreenText(12, 8, 5), p.substr(5, 5));
  EXPECT_EQ(ScreenText(18, 8, 5), p.substr(11, 5));
  EXPECT_EQ(ScreenText(41, 8, 5), p.substr(34, 5));
  EXPECT_EQ(ScreenText(47, 8, 5), p.substr(40, 5));
  EXPECT_EQ(ScreenText(70, 8, 5), p.substr(63, 5));
  EXPECT_EQ(ScreenText(3, 24, 14), "Completed ... ");
}

}  // namespace
