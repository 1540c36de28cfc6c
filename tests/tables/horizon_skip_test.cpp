// Sweeping forward with the horizon skip spares the moments without a row
// and keeps every row the full working finds, figure for figure; what the
// skip saw for one pair of stations never spares a moment for another.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "astro/ephemeris_model.h"
#include "shared/state.h"
#include "table_fixture.h"
#include "tables/horizon_skip.h"
#include "tables/moon_row.h"
#include "tables/sun_row.h"
#include "tables/table_sweep.h"
#include "tables/window_row.h"

namespace {

struct Pair {
  const char* what;
  double homeLat, homeLon, dxLat, dxLon;  // degrees
};

const Pair kPairs[] = {
    {"Cambridge - Boston", 52.2, 0.12, 42.35, -71.07},
    {"Tromso, the Moon circumpolar - Sydney", 69.65, 18.96, -33.87, 151.21},
    {"Quito - Cape Town", -0.18, -78.47, -33.92, 18.42},
};

TableStations StationsOf(const Pair& p) {
  return {{p.homeLat * kDR, p.homeLon * kDR, 0}, true, {p.dxLat * kDR, p.dxLon * kDR, 0}};
}

// A table's rows over `days` days at 1-minute steps from 1 December 2001,
// with and without the skip, compared step by step; the rows found.
template <typename RowAt, typename Same>
int CompareSweeps(RowAt rowAt, const TableStations& st, int days, Same same) {
  const TableSettings settings{-144e6, 10};
  TableSweep sweep;
  int rows = 0;
  const double first = ref::DayNumber(2001, 12, 1);
  for (int day = 0; day < days; ++day) {
    for (int minute = 0; minute < 1440; ++minute) {
      const UtcMoment at{first + day, minute / 60.0 + 1E-13, 2001};
      const auto swept = rowAt(at, st, settings, &sweep);
      const auto full = rowAt(at, st, settings, nullptr);
      EXPECT_EQ(swept.has_value(), full.has_value()) << "day " << day << " minute " << minute;
      if (!swept || !full) continue;
      EXPECT_TRUE(same(*swept, *full)) << "day " << day << " minute " << minute;
      ++rows;
    }
  }
  return rows;
}

bool SameMoon(const MoonFigures& a, const MoonFigures& b) {
  return a.az == b.az && a.el == b.el && a.dec == b.dec && a.gha == b.gha && a.dxAz == b.dxAz && a.dxEl == b.dxEl &&
         a.echoHz == b.echoHz && a.dxHz == b.dxHz;
}

class HorizonSkipTest : public TableTest {};

TEST_F(HorizonSkipTest, EveryTableKeepsTheRowsOfTheFullWorkingWithBothModels) {
  struct Model {
    EphemerisKind kind;
    int days;
  };
  for (const Model model : {Model{EphemerisKind::Classic, 10}, Model{EphemerisKind::Precise, 2}}) {
    UseEphemeris(model.kind);
    int sunRows = 0;  // none in Tromso's polar night
    for (const Pair& p : kPairs) {
      SCOPED_TRACE(std::string(p.what) + (model.kind == EphemerisKind::Precise ? ", precise" : ", classic"));
      TableStations st = StationsOf(p);
      const int windows = CompareSweeps(WindowRowAt, st, model.days,
                                        [](const WindowRow& a, const WindowRow& b) { return SameMoon(a.moon, b.moon); });
      EXPECT_GT(windows, 0);
      const int moonWithDx = CompareSweeps(MoonRowAt, st, model.days,
                                           [](const MoonRow& a, const MoonRow& b) { return SameMoon(a.moon, b.moon); });
      EXPECT_GT(moonWithDx, windows);
      st.haveDx = false;
      const int moon = CompareSweeps(MoonRowAt, st, model.days,
                                     [](const MoonRow& a, const MoonRow& b) { return SameMoon(a.moon, b.moon); });
      EXPECT_EQ(moon, moonWithDx);
      sunRows += CompareSweeps(SunRowAt, st, model.days,
                               [](const SunRow& a, const SunRow& b) { return a.az == b.az && a.el == b.el; });
    }
    EXPECT_GT(sunRows, 0);
  }
  UseEphemeris(EphemerisKind::Classic);
}

TEST_F(HorizonSkipTest, WhatItSawForOneStationSparesNoMomentForAnother) {
  // A moment at which the Moon stands far below Cambridge's horizon and well
  // above Sydney's, and the minute after it.
  const TableSettings settings{-144e6, 10};
  const TableStations cambridge{{52.2 * kDR, 0.12 * kDR, 0}, false, {}};
  const TableStations sydney{{-33.87 * kDR, 151.21 * kDR, 0}, false, {}};
  const double dn = ref::DayNumber(2001, 12, 5);
  int checked = 0;
  for (int minute = 0; minute + 1 < 1440; minute += 10) {
    const UtcMoment at{dn, minute / 60.0 + 1E-13, 2001}, next{dn, (minute + 1) / 60.0 + 1E-13, 2001};
    const MoonView here = Ephemeris().Moon(at, cambridge.home, nullptr, settings.band);
    const MoonView there = Ephemeris().Moon(next, sydney.home, nullptr, settings.band);
    if (!(here.home.geocentricElevation * state.RD < -10 && there.home.geocentricElevation * state.RD > 10)) continue;
    TableSweep sweep;
    ASSERT_FALSE(MoonRowAt(at, cambridge, settings, &sweep).has_value());
    ASSERT_FALSE(MoonRowAt(next, cambridge, settings, &sweep).has_value());
    EXPECT_TRUE(MoonRowAt(next, sydney, settings, &sweep).has_value()) << minute;
    ++checked;
  }
  EXPECT_GT(checked, 0) << "the day must hold such moments";
}

}  // namespace
