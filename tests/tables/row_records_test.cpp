// The tables' row records: each figure is the astronomy seam's own value for
// the row's moment, converted once; a row exists exactly when the table's
// horizon test passes; the table's own figures (path loss, sky temperature,
// folded offset) by hand.
#include <gtest/gtest.h>

#include <cmath>

#include "astro/angles.h"
#include "astro/ephemeris_model.h"
#include "astro/polarisation.h"
#include "shared/state.h"
#include "table_fixture.h"
#include "tables/moon_row.h"
#include "tables/sun_row.h"
#include "tables/window_row.h"

namespace {

class RowRecordsTest : public TableTest {
 protected:
  // Every seventh minute of 5 December 2001, with the first year's constants.
  template <typename F>
  void EachMoment(F check) {
    const double dn = ref::DayNumber(2001, 12, 5);
    for (int minute = 0; minute < 1440; minute += 7) check(UtcMoment{dn, minute / 60.0 + 1E-13, 2001});
  }
  void SetUp() override {
    TableTest::SetUp();
    home = {state.N1, state.E1, 0};
    dx = {state.N2, state.E2, 0};
    homeOnly = {home, false, {}};
    both = {home, true, dx};
  }
  Station home, dx;
  TableStations homeOnly, both;
  const TableSettings settings{-144e6, 10};
};

// The figures of a view that every record carries.
void ExpectSameMoon(const MoonFigures& f, const MoonView& m, bool withDx) {
  EXPECT_EQ(f.az, m.home.azimuth);
  EXPECT_EQ(f.el, m.home.elevation);
  EXPECT_EQ(f.ra, m.place.ra);
  EXPECT_EQ(f.dec, m.place.dec);
  EXPECT_EQ(f.gha, m.place.gha);
  EXPECT_EQ(f.echoHz, m.echoDoppler);
  EXPECT_EQ(f.homeParallactic, m.home.parallacticAngle);
  EXPECT_EQ(f.distanceRatio, m.distanceRatio);
  EXPECT_EQ(f.range, m.home.range);
  EXPECT_EQ(f.rangeRate, m.home.rangeRate);
  if (!withDx) return;
  EXPECT_EQ(f.dxAz, m.dx.azimuth);
  EXPECT_EQ(f.dxEl, m.dx.elevation);
  EXPECT_EQ(f.dxHz, m.dxDoppler);
  EXPECT_EQ(f.dxRangeRate, m.dx.rangeRate);
  EXPECT_EQ(f.polarisationOffset, m.polarisationOffset);
}

// The fixture's sky table rises 10 K an hour of right ascension from 210 K (band 2).
double FixtureSkyK(double ra) { return std::trunc(210 + 10 * ra / (2 * M_PI) * 24); }

TEST_F(RowRecordsTest, TheMoonRowHoldsTheSeamsFiguresOfItsMomentWhileTheMoonIsAWholeDegreeUp) {
  int rows = 0, none = 0;
  EachMoment([&](const UtcMoment& at) {
    const MoonView m = Ephemeris().Moon(at, home, &dx, settings.band);
    const BodyView sun = Ephemeris().Sun(at, home);
    const auto row = MoonRowAt(at, homeOnly, settings);
    const auto withDx = MoonRowAt(at, both, settings);
    ASSERT_EQ(row.has_value(), FNA(m.home.geocentricElevation) >= 1) << at.hours;
    ASSERT_EQ(withDx.has_value(), row.has_value()) << "the DX station does not decide the Moon table's rows";
    if (!row) {
      ++none;
      return;
    }
    ++rows;
    ExpectSameMoon(row->moon, m, false);
    ExpectSameMoon(withDx->moon, m, true);
    EXPECT_EQ(row->sunAz, sun.home.azimuth);
    EXPECT_EQ(row->sunEl, sun.home.elevation);
    EXPECT_EQ(row->sunUp, FNA(sun.home.elevation) > 0);
    EXPECT_NEAR(row->pathLoss, std::min(-40 * std::log10(m.distanceRatio) + 0.05 - 1.03, -1e-8), 1e-9);
    EXPECT_EQ(row->skyK, FixtureSkyK(m.place.ra));
  });
  EXPECT_GT(rows, 20);
  EXPECT_GT(none, 20);
}

TEST_F(RowRecordsTest, TheWindowRowHoldsBothStationsFiguresWhileTheMoonIsUpForBoth) {
  int rows = 0, none = 0;
  EachMoment([&](const UtcMoment& at) {
    const MoonView m = Ephemeris().Moon(at, home, &dx, settings.band);
    const auto row = WindowRowAt(at, both, settings);
    ASSERT_EQ(row.has_value(), FNA(m.home.geocentricElevation) > 0 && FNA(m.dx.geocentricElevation) > 0) << at.hours;
    ASSERT_EQ(InCommonWindow(m), row.has_value());
    // The planner reads the same record from the whole view, row or not.
    const WindowRow always = WindowRowOf(m);
    ExpectSameMoon(always.moon, m, true);
    if (!row) {
      ++none;
      return;
    }
    ++rows;
    ExpectSameMoon(row->moon, m, true);
    EXPECT_EQ(row->polarisation, Polarisation_Display(m.polarisationOffset));
    EXPECT_LE(std::fabs(row->polarisation), 90);
    const double tenths = std::trunc(-400 * std::log10(m.distanceRatio) + 0.5) / 10;
    EXPECT_NEAR(row->pathLoss, std::min(tenths - 1.03, -1e-8), 1e-9);
    EXPECT_EQ(row->skyK, FixtureSkyK(m.place.ra));
  });
  EXPECT_GT(rows, 10);
  EXPECT_GT(none, 10);
}

TEST_F(RowRecordsTest, TheSunRowHoldsTheSunAndTheMoonBesideItWhileTheSunIsUp) {
  int rows = 0, moonShown = 0;
  EachMoment([&](const UtcMoment& at) {
    const BodyView sun = Ephemeris().Sun(at, home);
    const MoonView m = Ephemeris().Moon(at, home, nullptr, settings.band);
    const auto row = SunRowAt(at, homeOnly, settings);
    ASSERT_EQ(row.has_value(), FNA(sun.home.geocentricElevation) > 0) << at.hours;
    if (!row) return;
    ++rows;
    EXPECT_EQ(row->az, sun.home.azimuth);
    EXPECT_EQ(row->el, sun.home.elevation);
    EXPECT_EQ(row->ra, sun.place.ra);
    EXPECT_EQ(row->dec, sun.place.dec);
    EXPECT_EQ(row->gha, sun.place.gha);
    ExpectSameMoon(row->moon, m, false);
    EXPECT_EQ(row->moonUp, FNA(m.home.elevation) >= 0);
    moonShown += row->moonUp;
  });
  EXPECT_GT(rows, 10);
  EXPECT_GT(moonShown, 0);
}

TEST_F(RowRecordsTest, OneConversionFillsTheScreensSharedValues) {
  EachMoment([&](const UtcMoment& at) {
    const MoonView m = Ephemeris().Moon(at, home, &dx, settings.band);
    Keep_Moon_From_Both_Stations(m);
    const MoonFigures f = MoonFiguresOf(m);
    const auto& s = state;
    EXPECT_EQ(s.MRA, f.ra);
    EXPECT_EQ(s.MDC, f.dec);
    EXPECT_EQ(s.MGH, f.gha);
    EXPECT_EQ(s.DXEL, f.dxEl);
    EXPECT_EQ(s.DXAZ, f.dxAz);
    EXPECT_EQ(s.D1, f.echoHz);
    EXPECT_EQ(s.D2, f.dxHz);
    EXPECT_EQ(s.P1, f.homeParallactic);
    EXPECT_EQ(s.PO, f.polarisationOffset);
  });
}

}  // namespace
