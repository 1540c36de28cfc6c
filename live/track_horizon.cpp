#include "live/track_horizon.h"

#include <cmath>
#include <string>
#include <vector>

#include "astro/angles.h"
#include "console/colour_roles.h"
#include "console/format.h"
#include "shared/state.h"
#include "horizon/horizon_settings.h"
#include "horizon/profile_rise.h"
#include "horizon/visibility.h"
#include "live/cells.h"
#include "live/live_clock.h"
#include "live/moment_positions.h"

namespace {

constexpr int kRow = 14;
constexpr int kBehindX = 2;   // left of the own Doppler line (25 to 56)
constexpr int kClearsX = 60;  // right of it
constexpr int kWidth = 19;

// The Moon from home at a moment, as the profile's rule takes it.
HomeMoon MoonFromHome(const UtcMoment& t) {
  const MoonView m = Ephemeris().Moon(t, Home_Station(), nullptr, state.BAND);
  return {.elevationDeg = m.home.elevation * state.RD,
          .azimuthDeg = m.home.azimuth * state.RD,
          .up = FNA(m.home.geocentricElevation) > 0};
}

// Whole minute k after the reading's own minute (the moment of a reading
// taken at its second 0), as the seam takes it.
UtcMoment MinuteAfter(const ClockReading& utc, int k) {
  UtcMoment t = MomentOf(utc.year, utc.month, utc.day, utc.hour, utc.minute, 0);
  t.hours += k / 60.0;
  const double days = std::floor(t.hours / 24);
  t.day += days;
  t.hours -= 24 * days;
  return t;
}

std::string ClearsText(const ClockReading& utc, const std::optional<int>& clearsIn) {
  if (!clearsIn) return "Not over it in 24 h";
  const int minute = (utc.hour * 60 + utc.minute + *clearsIn) % (24 * 60);
  return "Clears it " + FmtZero(minute / 60, 2) + ":" + FmtZero(minute % 60, 2) + " UTC";
}

void Clear(TrackHorizon& h) {
  if (!h.shown) return;
  WriteAt(kBehindX, kRow, std::string(kWidth, ' '));
  WriteAt(kClearsX, kRow, std::string(kWidth, ' '));
  h.shown = false;
}

}  // namespace

OperatorSky TrackOperatorSky() {
  std::vector<std::string> reports;
  return MakeOperatorSky(LoadHorizonSettings(reports), reports);
}

double ShownHomeElevation(const OperatorSky& sky, double trueEl) {
  return sky.refraction ? HomeElevationDeg(sky, trueEl * state.RD) / state.RD : trueEl;
}

void ShowHorizonNotice(TrackHorizon& h, const ClockReading& utc) {
  if (!h.sky.profile || state.Source != 1) return Clear(h);
  if (!BehindProfile(h.sky, MoonFromHome(MomentOfReading(utc)))) return Clear(h);
  // Looked for once a minute, from the next whole minute on.
  const int64_t seconds = ReadingSeconds(utc);
  const int64_t from = (seconds - (seconds < 0 ? 59 : 0)) / 60;
  if (from != h.searchedFrom) {
    h.searchedFrom = from;
    const auto found = MinutesUntilOverProfile(
        h.sky, [&](int k) { return MoonFromHome(MinuteAfter(utc, k + 1)); }, kProfileRiseSearchMinutes - 1);
    h.clearsIn = found ? std::optional<int>(*found + 1) : std::nullopt;
  }
  WriteAt(kBehindX, kRow, kBehindText, Role::Warning);
  WriteAt(kClearsX, kRow, ClearsText(utc, h.clearsIn), Role::Value);
  h.shown = true;
}
