// The sked sheet: its window is the planner's run of common minutes that
// holds the moment (or the next), under the operator's sky too, its periods those of the period setting
// inside it, each with the station the sequence setting, the choice or the
// further-east rule gives.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "astro/ephemeris_model.h"
#include "astro/moment.h"
#include "horizon/operator_sky.h"
#include "planner/minute_sweep.h"
#include "shared/state.h"
#include "skeds/sked_sheet.h"
#include "tests/planner/planner_fixture.h"

namespace {

// The real-time track's period table: which period starts at a second of
// the hour, 0 for none.
int PeriodStartingAt(int period, long secondOfDay) {
  const long m = secondOfDay / 60 % 60, s = secondOfDay % 60;
  switch (period) {
    case 0: return s == 0 ? 1 : s == 30 ? 2 : 0;
    case 2: return s != 0 ? 0 : m % 4 == 0 ? 1 : m % 4 == 2 ? 2 : 0;
    case 3: return m % 5 == 0 && s == 0 ? 1 : m % 5 == 2 && s == 30 ? 2 : 0;
    default: return s != 0 ? 0 : m % 2 == 0 ? 1 : 2;
  }
}

class SkedSheetTest : public PlannerTest {
 protected:
  // Whether minute g (from 00:00 of day dn, any number) is common by the planner's own sweep.
  bool Common(double dn, long g, const OperatorSky* sky = nullptr) {
    const long day = static_cast<long>(std::floor(g / 1440.0));
    DayMinutes m;
    SweepDay(dn + static_cast<double>(day), 0, m, sky);
    return m.up[static_cast<size_t>(g - day * 1440)] == kBothUp;
  }
  SkedSheet Sheet(double dn, int minute, int period, int tx, FirstChoice first = FirstChoice::Setting,
                  const OperatorSky* sky = nullptr) {
    SheetRequest q;
    q.sky = sky;
    q.dn = dn;
    q.minute = minute;
    q.period = period;
    q.tx = tx;
    q.first = first;
    return MakeSkedSheet(Home_Station(), DX_Station(), q);
  }
};

TEST_F(SkedSheetTest, ThePeriodsOfEachSettingInBothOrders) {
  const double dn = ref::DayNumber(2001, 12, 5);
  for (int period = 0; period <= 3; ++period) {
    for (int tx : {1, 2}) {
      SCOPED_TRACE("period " + std::to_string(period) + ", Tx " + std::to_string(tx));
      const SkedSheet sheet = Sheet(dn, 14 * 60, period, tx);
      ASSERT_TRUE(sheet.found);
      EXPECT_EQ(sheet.rule, FirstRule::TxSetting);
      EXPECT_EQ(sheet.homeFirst, tx == 1);
      // Every boundary from the window's start to its end starts a period
      // of the sheet but the last, which ends the last one.
      std::vector<long> bounds;
      for (long t = sheet.startMinute * 60; t <= sheet.endMinute * 60; ++t)
        if (PeriodStartingAt(period, ((t % 86400) + 86400) % 86400)) bounds.push_back(t);
      ASSERT_EQ(sheet.periods.size() + 1, bounds.size());
      constexpr long kLengths[] = {30, 60, 120, 150};
      const long length = kLengths[period];
      EXPECT_EQ(PeriodSeconds(period), length);
      for (size_t i = 0; i < sheet.periods.size(); ++i) {
        const SkedPeriod& p = sheet.periods[i];
        EXPECT_EQ(p.second, bounds[i]);
        EXPECT_EQ(bounds[i + 1] - bounds[i], length);
        EXPECT_EQ(p.phase, PeriodStartingAt(period, bounds[i] % 86400));
        EXPECT_EQ(p.homeTransmits, (p.phase == 1) == (tx == 1));
      }
    }
  }
}

TEST_F(SkedSheetTest, TheWindowHoldingTheMomentOrTheNext) {
  const double dn = ref::DayNumber(2001, 12, 5);
  struct Case {
    const char* what;
    int minute;
    bool inside;
  };
  // On 5 December 2001 the Moon is up at both from about 01:20 to 11:50.
  for (const Case& c : {Case{"in a window", 6 * 60, true}, Case{"before the next", 14 * 60, false}}) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(Common(dn, c.minute), c.inside);
    const SkedSheet sheet = Sheet(dn, c.minute, 1, 1);
    ASSERT_TRUE(sheet.found);
    const long offset = std::lround(sheet.dayDn - dn) * 1440;
    const long start = sheet.startMinute + offset, end = sheet.endMinute + offset;
    if (c.inside) {
      EXPECT_LE(start, c.minute);
      EXPECT_GT(end, c.minute);
    } else {
      EXPECT_GT(start, c.minute);
      for (long g = c.minute; g < start; ++g) ASSERT_FALSE(Common(dn, g)) << g;
    }
    EXPECT_FALSE(Common(dn, start - 1));
    EXPECT_TRUE(Common(dn, start));
    EXPECT_TRUE(Common(dn, end - 1));
    EXPECT_FALSE(Common(dn, end));
  }
}

TEST_F(SkedSheetTest, TheWindowUnderTheOperatorsSky) {
  // Trees rising to 20 degrees in the south cut the window short; the sheet
  // says what the horizon settings add.
  OperatorSky sky;
  sky.profile.emplace(std::vector<HorizonPoint>{{0, 2}, {90, 8}, {180, 20}, {270, 8}});
  sky.profileFile = "TREES.TXT";
  sky.dxMinEl = 3;
  const double dn = ref::DayNumber(2001, 12, 5);
  const SkedSheet open = Sheet(dn, 6 * 60, 1, 1);
  const SkedSheet sheet = Sheet(dn, 6 * 60, 1, 1, FirstChoice::Setting, &sky);
  ASSERT_TRUE(open.found);
  ASSERT_TRUE(sheet.found);
  EXPECT_EQ(open.horizonRule, "");
  EXPECT_EQ(sheet.horizonRule, "profile TREES.TXT, DX at least 3 deg");
  const long offset = std::lround(sheet.dayDn - dn) * 1440;
  const long start = sheet.startMinute + offset, end = sheet.endMinute + offset;
  EXPECT_LT(end - start, open.endMinute - open.startMinute);
  EXPECT_LE(start, 6 * 60);
  EXPECT_GT(end, 6 * 60);
  EXPECT_FALSE(Common(dn, start - 1, &sky));
  EXPECT_TRUE(Common(dn, start, &sky));
  EXPECT_TRUE(Common(dn, end - 1, &sky));
  EXPECT_FALSE(Common(dn, end, &sky));
  EXPECT_EQ(sheet.periods.size(), static_cast<size_t>(end - start));
}

TEST_F(SkedSheetTest, WhoTransmitsFirst) {
  // Home near Cambridge (0.12 E).
  struct Case {
    const char* what;
    FirstChoice choice;
    int tx;
    double dxLonDeg;
    bool homeFirst;
    FirstRule rule;
  };
  const Case cases[] = {
      {"Tx first", FirstChoice::Setting, 1, -71, true, FirstRule::TxSetting},
      {"Tx second", FirstChoice::Setting, 2, -71, false, FirstRule::TxSetting},
      {"--first dx over Tx first", FirstChoice::Dx, 1, -71, false, FirstRule::Chosen},
      {"--first home over Tx second", FirstChoice::Home, 2, -71, true, FirstRule::Chosen},
      {"no setting, DX to the west", FirstChoice::Setting, 0, -71, true, FirstRule::FurtherEast},
      {"no setting, DX to the east", FirstChoice::Setting, 0, 139.7, false, FirstRule::FurtherEast},
      {"no setting, DX west across the date line", FirstChoice::Setting, 0, -170, true, FirstRule::FurtherEast},
      {"no setting, DX east the short way", FirstChoice::Setting, 0, 179.9, false, FirstRule::FurtherEast},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FirstRule rule{};
    const Station dx{0.7, c.dxLonDeg * kDR, 0};
    EXPECT_EQ(HomeTransmitsFirst(c.choice, c.tx, Home_Station(), dx, rule), c.homeFirst);
    EXPECT_EQ(rule, c.rule);
  }
}

TEST_F(SkedSheetTest, NoWindowWithinTheDaysLookedAt) {
  // Cambridge's antipode never has the Moon up with it.
  state.N2 = -state.N1;
  state.E2 = state.E1 - M_PI;
  SheetRequest q;
  q.dn = ref::DayNumber(2001, 12, 5);
  q.searchDays = 3;
  EXPECT_FALSE(MakeSkedSheet(Home_Station(), DX_Station(), q).found);
}

}  // namespace
