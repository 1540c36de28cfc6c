// The real-time track with the precise ephemeris in force: the numbers it
// shows are those of JPL's DE405 ephemeris (tests/astro/precise_reference.txt,
// made by tools/make_precise_reference.py), and the screen carries the mark.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "astro/ephemeris_model.h"
#include "live/live.h"
#include "live_test_support.h"
#include "tests/astro/precise_reference.h"

namespace {

std::vector<PreciseRow> NamedRows() {
  std::vector<PreciseRow> rows;
  for (const PreciseRow& r : PreciseRows("named"))
    if (r.height == 0) rows.push_back(r);
  return rows;
}

class PreciseTrack : public LiveScreen {
 protected:
  void SetUp() override { UseEphemeris(EphemerisKind::Precise, 0); }
  void TearDown() override { UseEphemeris(EphemerisKind::Classic); }

  void RunTrackAt(const PreciseRow& r) {
    state.Source = 1;
    state.SourceName = "Moon";
    state.N1 = Rad(r.lat);
    state.E1 = Rad(r.lon);
    state.LOS = r.lon < 0 ? 'W' : 'E';
    state.BAND = -10368000000;
    // A clock of its own for each moment, so no key waits for an earlier one.
    HeadlessPlatform clock;
    ResetConsole();
    UsePlatform(clock);
    clock.SetNowUtc(r.year, r.month, r.day, r.hour, r.minute, r.second);
    clock.Wait(200).Esc();
    Track();
    UsePlatform(p);
  }
};

// Two hundredths: the display's own rounding and the model's few thousandths.
TEST_F(PreciseTrack, ShowsTheMoonAndItsDopplerWhereDe405HasThem) {
  const auto rows = NamedRows();
  ASSERT_EQ(rows.size(), 3u);
  for (const PreciseRow& r : rows) {
    SCOPED_TRACE(testing::Message() << r.year << "-" << r.month << "-" << r.day << " at " << r.lat << ", " << r.lon);
    RunTrackAt(r);
    EXPECT_NEAR(TrackRightNumber(), r.el, 0.011);
    EXPECT_NEAR(TrackLeftNumber(), r.az, 0.011);
    // The own echo at 10368 MHz: -2 f rdot / c, shown in whole hertz; 0.06 m/s
    // of range rate is 4 Hz (the compact theory is some 15 m/s, 1 kHz, off).
    const double doppler = -2 * 10368e6 * r.rate / 299792458;
    EXPECT_NEAR(std::stod(ScreenText(49, 14, 5)), doppler, 2 * 10368e6 * 0.06 / 299792458 + 1) << ScreenRow(14);
    EXPECT_EQ(ScreenText(51, 24, 7), "Precise");
  }
}

TEST_F(PreciseTrack, TheClassicModelShowsNoMark) {
  UseEphemeris(EphemerisKind::Classic);
  RunTrackAt(NamedRows().front());
  EXPECT_EQ(ScreenText(51, 24, 8), std::string(8, ' '));
}

}  // namespace
