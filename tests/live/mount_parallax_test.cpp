// A polar mount points where the station sees the Moon: the track screen's
// Greenwich hour angle and declination are those of the direction corrected
// for parallax (a degree from the Earth's centre's direction when the Moon is
// low), against DE405's topocentric places (tests/astro/precise_reference.txt).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "astro/ephemeris_model.h"
#include "live/live.h"
#include "live_test_support.h"
#include "reference_fixture.h"
#include "tests/astro/precise_reference.h"

namespace {

class MountParallax : public LiveScreen {
 protected:
  void TearDown() override { UseEphemeris(EphemerisKind::Classic); }

  void RunTrackAt(const PreciseRow& r) {
    state.Source = 1;
    state.SourceName = "Moon";
    state.AntennaeMount = 2;
    state.N1 = Rad(r.lat);
    state.E1 = Rad(r.lon);
    state.LOS = r.lon < 0 ? 'W' : 'E';
    HeadlessPlatform clock;
    ResetConsole();
    UsePlatform(clock);
    clock.SetNowUtc(r.year, r.month, r.day, r.hour, r.minute, r.second);
    clock.Wait(200).Esc();
    Track();
    UsePlatform(p);
  }
};

// Moments with the Moon well up but low enough that parallax moves the
// mount's declination or hour angle by half a degree or more.
std::vector<PreciseRow> LowMoons() {
  std::vector<PreciseRow> rows;
  for (const PreciseRow& r : PreciseRows("spread")) {
    if (r.el < 5 || r.el > 35 || r.height != 0 || rows.size() >= 8) continue;
    rows.push_back(r);
  }
  return rows;
}

TEST_F(MountParallax, GhaDecMountFollowsTheTopocentricMoonInBothModels) {
  const auto rows = LowMoons();
  ASSERT_EQ(rows.size(), 8u);
  struct Model {
    EphemerisKind kind;
    double tolerance;  // the model's own error and the display's hundredth
  };
  for (const Model& m : {Model{EphemerisKind::Classic, 0.3}, Model{EphemerisKind::Precise, 0.015}}) {
    UseEphemeris(m.kind, 0);
    for (const PreciseRow& r : rows) {
      SCOPED_TRACE(testing::Message() << (m.kind == EphemerisKind::Classic ? "classic " : "precise ") << r.year << "-"
                                      << r.month << "-" << r.day << " at " << r.lat << ", " << r.lon);
      RunTrackAt(r);
      EXPECT_NEAR(TrackRightNumber(), r.dec, m.tolerance);
      EXPECT_NEAR(AngleDiff(TrackLeftNumber(), r.lha - r.lon) * std::cos(Rad(r.dec)), 0, m.tolerance);
    }
  }
}

}  // namespace
