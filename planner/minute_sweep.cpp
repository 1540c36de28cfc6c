#include "planner/minute_sweep.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "astro/angles.h"
#include "astro/moment.h"
#include "astro/time_scales.h"
#include "core/state.h"

namespace {

// The table starts a day at 0000 with this many hours (the date entry's
// stand-in for a start time of 0) and adds its interval each step.
constexpr double kTableStart = 1E-13;

// The Moon's elevation changes by at most about 0.25 degree a minute (the
// Earth's turn, plus its own motion); minutes that cannot bring a station's
// Moon across a limit are stepped over.
constexpr double kElevationDegreesPerMinute = 0.3;

const std::array<double, kMinutesPerDay + 1>& Moments() {
  static const auto moments = [] {
    std::array<double, kMinutesPerDay + 1> m{};
    const double step = 1 / 60.0;
    double gm = kTableStart;
    for (double& v : m) {
      v = gm;
      gm += step;
    }
    return m;
  }();
  return moments;
}

// What is known of one station's Moon at a minute: up or not, the elevation
// shown, and for how many following minutes its state surely holds.
struct Tracked {
  bool up = false;
  double shownEl = 0;  // degrees (FNA of the parallax-corrected elevation)
  int holdsFor = 0;
  bool Known() const { return holdsFor > 0; }
  bool KnownDown() const { return Known() && !up; }
};

// A little more than the rounding of hundredths, so that an elevation this
// far inside a limit rounds inside it too.
constexpr double kLimitMargin = 0.01;

Tracked Track(const Sighting& sight, double minElDeg) {
  const double geocentric = state.RD * sight.geocentricElevation;
  const double shown = state.RD * sight.elevation;
  Tracked t;
  if (FNA(sight.geocentricElevation) > 0) {
    t.shownEl = FNA(sight.elevation);
    t.up = minElDeg <= 0 || t.shownEl >= minElDeg;
  }
  double margin = 0;
  if (t.up) {
    margin = geocentric - kLimitMargin;
    if (minElDeg > 0) margin = std::min(margin, shown - (minElDeg + kLimitMargin));
  } else {
    // Up needs the geocentric elevation near both limits (the shown one lies below it).
    margin = std::max(0.0, minElDeg - kLimitMargin) - geocentric;
  }
  if (margin > 0) t.holdsFor = static_cast<int>(std::floor(margin / kElevationDegreesPerMinute));
  return t;
}

}  // namespace

double MinuteHours(int minute) { return Moments()[static_cast<size_t>(std::clamp(minute, 0, kMinutesPerDay))]; }

UtcMoment MinuteMoment(double dn, int minute) {
  return {dn, MinuteHours(minute), static_cast<int>(Year_of_Day_Number(dn))};
}

void BeginDay(double dn) {
  auto& s = state;
  s.DN = dn;
  Day_Number_to_Date();
  Initialise_Sidereal_Time();
  Date_to_Day_Number();
}

void SweepDay(double dn, double minElDeg, DayMinutes& out) {
  const Station home = Home_Station();
  const Station dx = DX_Station();
  const double band = state.BAND;
  EphemerisModel& model = Ephemeris();
  const int year = static_cast<int>(Year_of_Day_Number(dn));
  Tracked h, d;
  for (int m = 0; m < kMinutesPerDay; ++m) {
    // Where the window is possible both stations are worked out (its lower
    // elevation is wanted); otherwise only a station whose state is not known.
    const bool windowPossible = !h.KnownDown() && !d.KnownDown();
    const bool askHome = windowPossible || !h.Known();
    const bool askDX = windowPossible || !d.Known();
    if (!askHome) --h.holdsFor;
    if (!askDX) --d.holdsFor;
    const UtcMoment t{dn, MinuteHours(m), year};
    if (askHome && askDX) {
      const MoonView v = model.Moon(t, home, &dx, band);
      h = Track(v.home, minElDeg);
      d = Track(v.dx, minElDeg);
    } else if (askHome) {
      h = Track(model.Moon(t, home, nullptr, band).home, minElDeg);
    } else if (askDX) {
      d = Track(model.Moon(t, dx, nullptr, band).home, minElDeg);  // the DX station alone
    }
    const auto i = static_cast<size_t>(m);
    out.up[i] = static_cast<uint8_t>((h.up ? kHomeUp : 0) | (d.up ? kDXUp : 0));
    out.lowEl[i] = out.up[i] == kBothUp ? std::min(h.shownEl, d.shownEl) : 0;
  }
}

double SunMoonSeparation(double dn, int minute) {
  const UtcMoment t = MinuteMoment(dn, minute);
  const Station home = Home_Station();
  const SkyPlace moon = Ephemeris().Moon(t, home, nullptr, state.BAND).place;
  const SkyPlace sun = Ephemeris().Sun(t, home).place;
  const double c =
      std::sin(moon.dec) * std::sin(sun.dec) + std::cos(moon.dec) * std::cos(sun.dec) * std::cos(moon.ra - sun.ra);
  return std::acos(std::clamp(c, -1.0, 1.0)) * state.RD;
}
