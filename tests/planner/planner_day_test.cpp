// The planner's days against the Common EME Windows table and against the
// independent reference model: every minute the same verdict, the windows
// that open on a day exactly as long as the table's rows, also past
// midnight, the day's figures as the table prints them, the stations' own
// elevation limit, the sun-noise mark.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "astro/angles.h"
#include "astro/ephemeris_model.h"
#include "astro/time_scales.h"
#include "console/format.h"
#include "planner/conditions.h"
#include "planner/minute_sweep.h"
#include "planner/planner_day.h"
#include "planner/sun_mark.h"
#include "shared/state.h"
#include "tables/run_loop.h"
#include "tables/table_specs.h"
#include "tests/planner/planner_fixture.h"

namespace {

class PlannerDayTest : public PlannerTest {
 protected:
  double Dn(int y, int m, int d) { return ref::DayNumber(y, m, d); }
  PlannerSettings Settings(double minEl = 0) { return {.minElDeg = minEl, .sunLimitDeg = kSunBeamWidths * 10}; }
};

TEST_F(PlannerDayTest, EveryMinuteHasTheTablesVerdictAndTheReferenceModelsStations) {
  struct Case {
    const char* what;
    double homeLat, homeLon, dxLat, dxLon;  // degrees
    int day;                                // of December 2001
    double minEl;
  };
  const Case cases[] = {
      {"Cambridge - Boston", 52.208, 0.121, 42.35, -71.067, 3, 0},
      {"Cambridge - Boston", 52.208, 0.121, 42.35, -71.067, 7, 0},
      {"Tromso, the Moon circumpolar - Sydney", 69.65, 18.96, -33.87, 151.21, 2, 0},
      {"Sydney - Tromso, 5 degrees", -33.87, 151.21, 69.65, 18.96, 2, 5},
      {"Quito - Cape Town, 12.5 degrees", -0.18, -78.47, -33.92, 18.42, 20, 12.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.what) + " on " + std::to_string(c.day));
    auto& s = state;
    s.N1 = c.homeLat * kDR, s.E1 = c.homeLon * kDR;
    s.N2 = c.dxLat * kDR, s.E2 = c.dxLon * kDR;
    setup.home = {s.N1, s.E1, 0, 0};
    setup.dx = {s.N2, s.E2, 0, 0};
    const double dn = Dn(2001, 12, c.day);
    DayMinutes minutes;
    SweepDay(dn, c.minEl, minutes);
    int kinds[4] = {}, workedOut = 0;
    for (int m = 0; m < kMinutesPerDay; ++m) {
      const double gm = MinuteHours(m);
      const uint8_t up = minutes.up[static_cast<size_t>(m)];
      ++kinds[up];
      if (c.minEl == 0) {
        // The table's own step for the minute.
        BeginDay(dn);
        state.GM = gm;
        ASSERT_EQ(up == kBothUp, CommonWindowsTable().step()) << m;
      }
      // Each station by the reference model: geocentric elevation above 0,
      // and where a limit is set, the elevation shown at least that.
      const auto home = ref::MoonAt(setup.home, dn, gm, 2001), dx = ref::MoonAt(setup.dx, dn, gm, 2001);
      auto counts = [&](const ref::MoonView& v) { return v.geoElDeg > 0 && (c.minEl <= 0 || v.elDeg >= c.minEl); };
      ASSERT_EQ((up & kHomeUp) != 0, counts(home)) << m;
      ASSERT_EQ((up & kDXUp) != 0, counts(dx)) << m;
      const double low = minutes.lowEl[static_cast<size_t>(m)];
      if (up == kBothUp && !std::isnan(low)) {
        ASSERT_NEAR(low, std::min(home.elDeg, dx.elDeg), 1e-9) << m;
        ++workedOut;
      }
      if (up != kBothUp) {
        ASSERT_FALSE(std::isnan(low)) << m;
      }
    }
    EXPECT_GT(kinds[kHomeUp] + kinds[kDXUp], 0) << "near misses";
    EXPECT_GT(kinds[kBothUp], 0) << "a window";
    EXPECT_GE(workedOut * 4, kinds[kBothUp]) << "the lower elevation at least every fourth common minute";

    // The day's figures from the windows that open on it, and its slices, as
    // from every minute of the reference model.
    const PlannerDay p = PlanDay(dn, Settings(c.minEl));
    const RefWindows expected = RefWindowsOpeningOn(dn, c.minEl);
    EXPECT_EQ(p.windowMinutes, expected.minutes);
    EXPECT_EQ(p.bestMinute, expected.bestMinute);
    if (expected.bestMinute >= 0) {
      EXPECT_EQ(p.bestDn, expected.bestDn);
      EXPECT_DOUBLE_EQ(p.highestEl, expected.highest);
    }
    for (int col = 0; col < kPlannerColumns; ++col) {
      const PlannerColumn& column = p.columns[static_cast<size_t>(col)];
      int common = 0;
      double lowest = 90;
      for (int m = col * kSliceMinutes; m < (col + 1) * kSliceMinutes; ++m) {
        if (minutes.up[static_cast<size_t>(m)] != kBothUp) continue;
        ++common;
        const double gm = MinuteHours(m);
        lowest = std::min({lowest, ref::MoonAt(setup.home, dn, gm, 2001).elDeg, ref::MoonAt(setup.dx, dn, gm, 2001).elDeg});
      }
      EXPECT_EQ(column.commonMinutes, common) << col;
      if (column.state == ColumnState::Window) {
        EXPECT_DOUBLE_EQ(column.lowestEl, lowest) << col;
      }
    }
  }
}

TEST_F(PlannerDayTest, WindowsAreTheTablesRowsCountedOnTheDayTheyOpenAndEveryRowIsSeen) {
  // The printed table at 1-minute steps of the day before, the day and the
  // day after: a day's total is the rows of the windows that open on it, a
  // window that runs on past 00:00 whole; a slice shows the window from 18
  // rows on and the partial mark below that, so every row is in a column.
  struct Day {
    int year, month, day;
  };
  int partial = 0, shaded = 0, crossing = 0;
  for (int day = 1; day <= 31; day += 5) {
    SCOPED_TRACE(day);
    const PlannerDay p = PlanDay(Dn(2001, 12, day), Settings());
    const Day before = day == 1 ? Day{2001, 11, 30} : Day{2001, 12, day - 1};
    const Day after = day == 31 ? Day{2002, 1, 1} : Day{2001, 12, day + 1};
    const auto previous = TableRows(before.year, before.month, before.day);
    const auto rows = TableRows(2001, 12, day);
    const auto next = TableRows(after.year, after.month, after.day);
    const auto hhmm = [](int m) { return FmtZero(m / 60, 2) + FmtZero(m % 60, 2); };
    bool carried = previous.count("2359") > 0, open = false;
    int expected = 0;
    for (int m = 0; m < kMinutesPerDay; ++m) {
      if (!rows.count(hhmm(m))) {
        carried = open = false;
      } else if (!carried) {
        ++expected;
        open = true;
      }
    }
    for (int m = 0; open && m < kMinutesPerDay; ++m)
      if ((open = next.count(hhmm(m)) > 0)) ++expected, crossing += m == 0;
    EXPECT_EQ(p.windowMinutes, expected);
    for (int c = 0; c < kPlannerColumns; ++c) {
      int inRows = 0;
      for (int m = c * kSliceMinutes; m < (c + 1) * kSliceMinutes; ++m) inRows += rows.count(hhmm(m));
      const ColumnState state = p.columns[static_cast<size_t>(c)].state;
      EXPECT_EQ(state == ColumnState::Window, inRows >= 18) << c;
      EXPECT_EQ(state == ColumnState::Partial, inRows > 0 && inRows < 18) << c;
      shaded += state == ColumnState::Window;
      partial += state == ColumnState::Partial;
    }
  }
  EXPECT_GT(shaded, 0);
  EXPECT_GT(partial, 0);
  EXPECT_GT(crossing, 0) << "some of these windows run on past midnight";
}

TEST_F(PlannerDayTest, ThePreciseEphemerisIsFollowedAsTheTableFollowsIt) {
  struct Precise {
    Precise() { UseEphemeris(EphemerisKind::Precise); }
    ~Precise() { UseEphemeris(EphemerisKind::Classic); }
  };
  const double dn = Dn(2001, 12, 5);
  const PlannerDay classic = PlanDay(dn, Settings());
  const Precise precise;
  ASSERT_EQ(Ephemeris().Kind(), EphemerisKind::Precise);
  DayMinutes minutes;
  SweepDay(dn, 0, minutes);
  for (int m = 0; m < kMinutesPerDay; ++m) {
    BeginDay(dn);
    state.GM = MinuteHours(m);
    ASSERT_EQ(minutes.up[static_cast<size_t>(m)] == kBothUp, CommonWindowsTable().step()) << m;
  }
  const PlannerDay p = PlanDay(dn, Settings());
  Range(2001, 12, 5, 12, 5, 1E-13, 1);
  EXPECT_EQ(p.windowMinutes, SweepTable(CommonWindowsTable()));
  // The models part by a few hundredths of a degree: the window's ends move
  // by a minute or so, no more.
  EXPECT_NEAR(p.windowMinutes, classic.windowMinutes, 6);
  EXPECT_NEAR(p.highestEl, classic.highestEl, 0.3);
}

TEST_F(PlannerDayTest, DayFiguresAreTheTablesAtTheBestMoment) {
  const PlannerDay p = PlanDay(Dn(2001, 12, 5), Settings());
  ASSERT_GE(p.bestMinute, 0);
  const auto rows = TableRows(2001, 12, 5);
  ASSERT_TRUE(rows.count(p.best.utc)) << p.best.utc;
  const std::string& row = rows.at(p.best.utc);
  EXPECT_EQ(FmtReal(FNA(p.best.declination), 5, 1), row.substr(22, 5)) << row;
  EXPECT_EQ(FmtReal(p.best.pathLoss, 4, 1), row.substr(67, 4)) << row;
  EXPECT_EQ(p.best.sky, row.substr(72, 4)) << row;
  // The highest common elevation: the largest of the lower printed elevation.
  double highest = -90;
  for (const auto& [utc, r] : rows) highest = std::max(highest, std::min(std::stod(r.substr(17, 4)), std::stod(r.substr(52, 4))));
  EXPECT_NEAR(p.highestEl, highest, 0.05 + 1e-9);
  const double bestLow = std::min(std::stod(row.substr(17, 4)), std::stod(row.substr(52, 4)));
  EXPECT_NEAR(bestLow, highest, 0.1 + 1e-9);
  // Degradation by hand: 40 log10(RO / 0.9451) plus the noise rise over the
  // coldest sky (210 K here) with 35.39 K for a 0.5 dB noise figure.
  const double tr = 290 * (std::pow(10, 0.05) - 1);
  const double expected = 40 * std::log10(p.best.ro / 0.9451000) + 10 * std::log10((p.best.skyK + tr) / (210 + tr));
  EXPECT_NEAR(p.degradationDb, expected, 1e-4);
}

TEST_F(PlannerDayTest, DegradationAgainstHandFigures) {
  EXPECT_NEAR(PerigeeDistance(), 0.945100, 1e-6);
  EXPECT_DOUBLE_EQ(ColdestSky(), 210);  // 144 MHz column: 200 + 10 j
  state.B = 1;
  EXPECT_DOUBLE_EQ(ColdestSky(), 210 * 7.4);
  state.B = 4;
  EXPECT_DOUBLE_EQ(ColdestSky(), 21);
  state.B = 2;
  // Perigee behind the coldest sky: nothing lost.
  EXPECT_NEAR(DegradationDb(PerigeeDistance(), 210), 0, 1e-12);
  // 1.02 mean distances: 40 log10(1.02 / 0.9451) = 1.3249 dB; 410 K sky with a
  // 35.385 K receiver over 210 K: 10 log10(445.385 / 245.385) = 2.5889 dB.
  EXPECT_NEAR(DegradationDb(1.02, 410), 1.3249 + 2.5889, 2e-4);
  // Colder than the coldest break point (extrapolation) counts as the best.
  EXPECT_NEAR(DegradationDb(PerigeeDistance(), 150), 0, 1e-12);
}

TEST_F(PlannerDayTest, ADayTheMoonNeverRisesAtTheDXStation) {
  // Longyearbyen, 78.2 N, on the day of the December 2001 new moon: the
  // Moon stays near -23 degrees declination, below the horizon all day.
  auto& s = state;
  s.N2 = Radians(78, 13, 0, 'N');
  s.E2 = Radians(15, 38, 0, 'E');
  setup.dx = {s.N2, s.E2, 1, 0};
  const double dn = Dn(2001, 12, 14);
  for (int m = 0; m < kMinutesPerDay; m += 10)
    ASSERT_LE(ref::MoonAt(setup.dx, dn, MinuteHours(m), 2001).geoElDeg, 0) << m;
  const PlannerDay p = PlanDay(dn, Settings());
  EXPECT_EQ(p.windowMinutes, 0);
  EXPECT_EQ(p.bestMinute, -1);
  int homeOnly = 0;
  for (const PlannerColumn& c : p.columns) {
    EXPECT_TRUE(c.state == ColumnState::Down || c.state == ColumnState::HomeOnly);
    homeOnly += c.state == ColumnState::HomeOnly;
  }
  EXPECT_GT(homeOnly, 5) << "the Moon is up at Cambridge for hours";
}

TEST_F(PlannerDayTest, TheStationsOwnElevationLimitShortensTheWindow) {
  const double dn = Dn(2001, 12, 5);
  DayMinutes open, limited;
  SweepDay(dn, 0, open);
  SweepDay(dn, 10, limited);
  int before = 0, after = 0;
  for (int m = 0; m < kMinutesPerDay; ++m) {
    const double gm = MinuteHours(m);
    const auto i = static_cast<size_t>(m);
    const bool home = ref::MoonAt(setup.home, dn, gm, 2001).geoElDeg > 0 && ref::MoonAt(setup.home, dn, gm, 2001).elDeg >= 10;
    const bool dx = ref::MoonAt(setup.dx, dn, gm, 2001).geoElDeg > 0 && ref::MoonAt(setup.dx, dn, gm, 2001).elDeg >= 10;
    ASSERT_EQ((limited.up[i] & kHomeUp) != 0, home) << m;
    ASSERT_EQ((limited.up[i] & kDXUp) != 0, dx) << m;
    if (limited.up[i] == kBothUp) {
      ASSERT_EQ(open.up[i], kBothUp) << m;
    }
    before += open.up[i] == kBothUp;
    after += limited.up[i] == kBothUp;
  }
  EXPECT_GT(after, 0);
  EXPECT_LT(after, before - 60) << "10 degrees at both ends take over an hour off";
  EXPECT_EQ(PlanDay(dn, Settings(10)).windowMinutes, after);
}

TEST_F(PlannerDayTest, SunNoiseMarksWindowSlicesWithTheSunWithinThreeBeamWidths) {
  // Around the new moon of 14 December 2001 (an annular eclipse at 20:52 UTC
  // the almanac gives).
  const double eclipseDay = Dn(2001, 12, 14);
  int closestMinute = 0;
  double closest = 180;
  for (int m = 0; m < kMinutesPerDay; ++m) {
    const double sep = SunMoonSeparation(eclipseDay, m);
    if (sep < closest) closest = sep, closestMinute = m;
  }
  EXPECT_LT(closest, 1.0);
  EXPECT_NEAR(closestMinute, 20 * 60 + 52, 30);

  int marked = 0, unmarked = 0;
  for (const double bw : {10.0, 3.0}) {
    const PlannerSettings settings{.minElDeg = 0, .sunLimitDeg = kSunBeamWidths * bw};
    for (double dn = eclipseDay - 3; dn <= eclipseDay + 3; ++dn) {
      const PlannerDay p = PlanDay(dn, settings);
      for (int c = 0; c < kPlannerColumns; ++c) {
        const PlannerColumn& col = p.columns[static_cast<size_t>(c)];
        if (!HasCommonMinutes(col)) {
          EXPECT_FALSE(col.sun);
          continue;
        }
        bool near = false;
        for (int m = c * kSliceMinutes; m < (c + 1) * kSliceMinutes; ++m) near |= SunMoonSeparation(dn, m) <= settings.sunLimitDeg;
        EXPECT_EQ(col.sun, near) << dn << " " << c;
        (near ? marked : unmarked) += 1;
      }
    }
  }
  EXPECT_GT(marked, 0);
  EXPECT_GT(unmarked, 0);
}

}  // namespace

namespace {

TEST_F(PlannerDayTest, AWindowOfSeveralDaysCountsWholeOnTheDayItOpens) {
  // Tromso and Longyearbyen in the week of the Moon's greatest northern
  // declination (late November 2001): the Moon stays up at both for days.
  auto& s = state;
  s.N1 = 69.65 * kDR, s.E1 = 18.96 * kDR;
  s.N2 = 78.22 * kDR, s.E2 = 15.64 * kDR;
  setup.home = {s.N1, s.E1, 0, 0};
  setup.dx = {s.N2, s.E2, 0, 0};
  const double first = Dn(2001, 11, 30);
  const std::vector<PlannerDay> days = PlanDays(first, 6, Settings());
  ASSERT_EQ(days.size(), 6u);
  const RefWindows opening = RefWindowsOpeningOn(first, 0);
  EXPECT_GT(opening.minutes, 4 * 24 * 60) << "more than four days without a break";
  EXPECT_EQ(days[0].windowMinutes, opening.minutes);
  EXPECT_EQ(days[0].bestDn, opening.bestDn);
  EXPECT_EQ(days[0].bestMinute, opening.bestMinute);
  EXPECT_DOUBLE_EQ(days[0].highestEl, opening.highest);
  EXPECT_GT(opening.bestDn, first) << "its best moment is days later";
  // The days it runs through count none of it, though they show it.
  for (size_t d = 1; d < days.size(); ++d) {
    SCOPED_TRACE(d);
    const RefWindows own = RefWindowsOpeningOn(first + static_cast<double>(d), 0);
    EXPECT_EQ(days[d].windowMinutes, own.minutes);
    EXPECT_EQ(days[d].bestMinute, own.bestMinute);
  }
  for (const PlannerColumn& c : days[2].columns) EXPECT_EQ(c.state, ColumnState::Window);
  EXPECT_EQ(days[2].windowMinutes, 0);
}

}  // namespace

namespace {

// With the operator's sky at its defaults (or none at all) the sweep and the
// day's figures are exactly those of the tables' rule: every minute, every
// elevation worked out, and the NaN between them.
TEST_F(PlannerDayTest, AnOperatorsSkyAtItsDefaultsChangesNoMinute) {
  const OperatorSky defaults;
  for (double minEl : {0.0, 7.5}) {
    for (int day : {3, 17}) {
      SCOPED_TRACE(testing::Message() << minEl << " on " << day);
      const double dn = Dn(2001, 12, day);
      DayMinutes plain, sky;
      SweepDay(dn, minEl, plain);
      SweepDay(dn, minEl, sky, &defaults);
      EXPECT_EQ(plain.up, sky.up);
      for (int m = 0; m < kMinutesPerDay; ++m) {
        const double a = plain.lowEl[static_cast<size_t>(m)], b = sky.lowEl[static_cast<size_t>(m)];
        ASSERT_TRUE(a == b || (std::isnan(a) && std::isnan(b))) << m;
      }
      PlannerSettings withSky = Settings(minEl);
      withSky.sky = std::make_shared<const OperatorSky>();
      const PlannerDay p = PlanDay(dn, Settings(minEl)), q = PlanDay(dn, withSky);
      EXPECT_EQ(p.windowMinutes, q.windowMinutes);
      EXPECT_EQ(p.highestEl, q.highestEl);
      EXPECT_EQ(p.bestMinute, q.bestMinute);
      EXPECT_EQ(p.best.homeEl, q.best.homeEl);
    }
  }
}

}  // namespace
