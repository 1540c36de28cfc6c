#include "astro/time_scales.h"

#include <gtest/gtest.h>

#include <string>

#include "astro_test_support.h"
#include "shared/state.h"

namespace {

struct DateCase {
  int year, month, day;
  double dn;            // days since 1979 December 31 (civil calendar arithmetic)
  const char* weekday;  // from the civil calendar
};

// Day numbers and weekdays checked against a proleptic Gregorian calendar.
const DateCase kDates[] = {
    {1980, 1, 1, 1, "Tuesday  "},      {1980, 2, 29, 60, "Friday   "},   {1980, 3, 1, 61, "Saturday "},
    {1979, 12, 31, 0, "Monday   "},    {1979, 12, 30, -1, "Sunday   "},  {2000, 1, 1, 7306, "Saturday "},
    {2000, 2, 29, 7365, "Tuesday  "},  {1992, 2, 29, 4443, "Saturday "}, {2024, 6, 15, 16238, "Saturday "},
    {2085, 3, 1, 38412, "Thursday "},  {1900, 2, 28, -29160, "Wednesday"}, {1900, 3, 1, -29159, "Thursday "},
    {2100, 2, 28, 43889, "Sunday   "}, {2100, 3, 1, 43890, "Monday   "},  {1600, 3, 1, -138731, "Wednesday"},
    {2999, 12, 31, 372548, "Tuesday  "},
};

TEST(DayNumber, DatesWeekdaysAndBack) {
  for (const auto& c : kDates) {
    SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month) + "-" + std::to_string(c.day));
    state.YR = c.year;
    state.MN = c.month;
    state.DY = c.day;
    Date_to_Day_Number();
    EXPECT_EQ(state.DN, c.dn);
    Day_of_Week();
    EXPECT_EQ(state.W.str(), c.weekday);
    state.YR = state.MN = state.DY = 0;
    Day_Number_to_Date();
    EXPECT_EQ(state.YR, c.year);
    EXPECT_EQ(state.MN, c.month);
    EXPECT_EQ(state.DY, c.day);
  }
}

TEST(DayNumber, EndDateUsesEndMonthAndDay) {
  state.YR = 2100;
  state.EMN = 3;
  state.NDY = 1;
  state.MN = 2;
  state.DY = 28;
  End_Date_to_Day_Number();
  Date_to_Day_Number();
  EXPECT_EQ(state.EDN, 43890);
  EXPECT_EQ(state.EDN - state.DN, 1);  // 2100 has no February 29
}

// Civil date of a day count (days since 1970-01-01), an independent algorithm.
void CivilFromDays(long z, int& y, int& m, int& d) {
  z += 719468;
  const long era = (z >= 0 ? z : z - 146096) / 146097;
  const long doe = z - era * 146097;
  const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

TEST(DayNumber, InvertsExactlyFrom1600To3000) {
  constexpr long k1979Dec31 = 3651;  // 1979-12-31 counted from 1970-01-01
  for (long dn = -138000; dn <= 372548; dn += 97) {
    int y, m, d;
    CivilFromDays(dn + k1979Dec31, y, m, d);
    state.DN = dn;
    Day_Number_to_Date();
    ASSERT_EQ(state.YR, y) << dn;
    ASSERT_EQ(state.MN, m) << dn;
    ASSERT_EQ(state.DY, d) << dn;
    Date_to_Day_Number();
    ASSERT_EQ(state.DN, dn);
  }
}

TEST(SiderealTime, YearConstantsAndWorkedMoments) {
  SetAstroConstants();
  state.YR = 1980;
  Initialise_Sidereal_Time();
  EXPECT_EQ(state.DE, 0);
  state.YR = 2000;
  Initialise_Sidereal_Time();
  EXPECT_EQ(state.DE, 7305);

  struct Case {
    int y, m, d;
    double ut, gst;  // published mean sidereal time, hours
  };
  // 2000-01-01 12h UT: 18h 41m 50.5s (18.6974 h); 1980-01-01 0h: 6h 39m 14s.
  const Case cases[] = {{2000, 1, 1, 12, 18.6974}, {1980, 1, 1, 0, 6.654}};
  for (const auto& c : cases) {
    SetMoment(c.y, c.m, c.d, c.ut);
    EXPECT_NEAR(state.GS, c.gst, 0.0006) << c.y;
  }
}

TEST(SiderealTime, StaysRightWhenATableRunsPastTheYearEnd) {
  // DE and SE stay those of 2023 while the day number moves into 2024.
  state.YR = 2023;
  Initialise_Sidereal_Time();
  state.MN = 12;
  state.DY = 31;
  Date_to_Day_Number();
  state.DN += 2;  // 2024 January 2
  state.GM = 0;
  GMT_to_GST();
  const double carried = state.GS;
  SetMoment(2024, 1, 2, 0);
  EXPECT_NEAR(carried, state.GS, 0.001);
  EXPECT_NEAR(state.GS, 6.7425, 0.001);  // precise ephemeris: 6h 44m 33s
}

TEST(Fnc, FractionalPart) {
  struct Case {
    double x, expected;
  };
  const Case cases[] = {{2.75, 0.75}, {-0.25, 0.75}, {-3, 0}, {0, 0}, {5, 0}, {-3.5, 0.5}, {1e5 + 0.125, 0.125}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(FNC(c.x), c.expected) << c.x;
}

struct TimeTextCase {
  double tm, gmt, dxgmt;
  int t;
  const char* utc;
  const char* local;
  char lsst;
  const char* dxlocal;
  char dxlst;
};

const TimeTextCase kTimeTexts[] = {
    // UT rounding to the minute.
    {23.995, 0, 0, 0, "0000", "0000", ' ', "0000", ' '},
    {12.5 + 0.4 / 60, 0, 0, 0, "1230", "1230", ' ', "1230", ' '},
    // Whole-hour offsets either side of midnight.
    {23.5, 10, 10, 0, "2330", "0930", '+', "0930", '+'},
    {3.0, -5, -5, 0, "0300", "2200", '-', "2200", '-'},
    {12.0, -5, 3, 0, "1200", "0700", ' ', "1500", ' '},
    // Summer time adds one hour at home only.
    {1.0, 9.5, 9.5, 1, "0100", "1130", ' ', "1030", ' '},
    {3.0, -5, -5, 1, "0300", "2300", '-', "2200", '-'},
    // Positive fractional offsets.
    {23.75, 5.5, 5.5, 0, "2345", "0515", '+', "0515", '+'},
    {18.5, 5.5, 5.5, 0, "1830", "0000", '+', "0000", '+'},
    {18.25, 5.5, 5.5, 0, "1815", "2345", ' ', "2345", ' '},
    {18.25, 5.75, 5.75, 0, "1815", "0000", '+', "0000", '+'},
    {18.0, 5.75, 5.75, 0, "1800", "2345", ' ', "2345", ' '},
    {0.0, 5.75, 5.75, 0, "0000", "0545", ' ', "0545", ' '},
    {11.25, 12.75, 12.75, 0, "1115", "0000", '+', "0000", '+'},
    {11.0, 12.75, 12.75, 0, "1100", "2345", ' ', "2345", ' '},
    {12.0, 12.75, 12.75, 0, "1200", "0045", '+', "0045", '+'},
    // Negative fractional offsets subtract their minutes.
    {12.0, -3.5, -3.5, 0, "1200", "0830", ' ', "0830", ' '},
    {3.5, -3.5, -3.5, 0, "0330", "0000", ' ', "0000", ' '},
    {3.25, -3.5, -3.5, 0, "0315", "2345", '-', "2345", '-'},
    {2.0, -3.5, -3.5, 0, "0200", "2230", '-', "2230", '-'},
    {10.0, -9.5, -9.5, 0, "1000", "0030", ' ', "0030", ' '},
    {9.0, -9.5, -9.5, 0, "0900", "2330", '-', "2330", '-'},
    {9.5, -9.5, -9.5, 0, "0930", "0000", ' ', "0000", ' '},
    {12.0, -3.5, -3.5, 1, "1200", "0930", ' ', "0830", ' '},
};

TEST(TimeTexts, UtcAndLocalTimesWithDateMarkers) {
  for (const auto& c : kTimeTexts) {
    SCOPED_TRACE("TM " + std::to_string(c.tm) + " GMT " + std::to_string(c.gmt) + " T " + std::to_string(c.t));
    state.TM = c.tm;
    state.GMT = c.gmt;
    state.DXGMT = c.dxgmt;
    state.T = static_cast<Integer>(c.t);
    Hours_Decimal_to_Hours_and_Minutes();
    EXPECT_EQ(state.GMT_TIME.str(), c.utc);
    EXPECT_EQ(state.LOCAL_TIME.str(), c.local);
    EXPECT_EQ(state.LSST, c.lsst);
    EXPECT_EQ(state.DXLOCAL_TIME.str(), c.dxlocal);
    EXPECT_EQ(state.DXLST, c.dxlst);
  }
}

TEST(TimeTexts, HoursAndMinutesAreLeftForTheCaller) {
  state.TM = 23.995;
  state.GMT = state.DXGMT = 0;
  state.T = 0;
  Hours_Decimal_to_Hours_and_Minutes();
  EXPECT_EQ(state.HR, 0);
  EXPECT_EQ(state.MT, 0);
  state.TM = 7.0 + 59.4 / 60;
  Hours_Decimal_to_Hours_and_Minutes();
  EXPECT_EQ(state.HR, 7);
  EXPECT_EQ(state.MT, 59);
}

}  // namespace
