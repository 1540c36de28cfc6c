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

// The Moon's geocentric elevation changes by at most about 0.25 degree a
// minute (the Earth's turn, plus its own motion); minutes that cannot bring
// it up yet are stepped over.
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

// One station's view of the Moon: up or not, the elevation shown, and for
// how many following minutes it surely stays down.
struct StationView {
  bool up = false;
  double shownEl = 0;  // degrees (FNA of the parallax-corrected elevation)
  int downFor = 0;
};

StationView View(const Sighting& sight, double minElDeg) {
  StationView v;
  if (FNA(sight.geocentricElevation) > 0) {
    v.shownEl = FNA(sight.elevation);
    v.up = minElDeg <= 0 || v.shownEl >= minElDeg;
  }
  if (!v.up) {
    // Up needs the geocentric elevation at least near both limits (the
    // shown one lies below it).
    const double needed = std::max(0.0, minElDeg - 0.01);
    const double below = needed - state.RD * sight.geocentricElevation;
    if (below > 0) v.downFor = static_cast<int>(std::floor(below / kElevationDegreesPerMinute));
  }
  return v;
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
  int homeDown = 0, dxDown = 0;  // minutes still known to be down
  for (int m = 0; m < kMinutesPerDay; ++m) {
    const auto i = static_cast<size_t>(m);
    out.up[i] = kNoneUp;
    out.lowEl[i] = 0;
    const bool askHome = homeDown == 0, askDX = dxDown == 0;
    homeDown = std::max(homeDown - 1, 0);
    dxDown = std::max(dxDown - 1, 0);
    if (!askHome && !askDX) continue;
    StationView h, d;
    const UtcMoment t = MinuteMoment(dn, m);
    if (askHome && askDX) {
      const MoonView v = model.Moon(t, home, &dx, band);
      h = View(v.home, minElDeg);
      d = View(v.dx, minElDeg);
    } else if (askHome) {
      h = View(model.Moon(t, home, nullptr, band).home, minElDeg);
    } else {
      d = View(model.Moon(t, dx, nullptr, band).home, minElDeg);  // the DX station alone
    }
    if (askHome) homeDown = h.downFor;
    if (askDX) dxDown = d.downFor;
    out.up[i] = static_cast<uint8_t>((h.up ? kHomeUp : 0) | (d.up ? kDXUp : 0));
    if (out.up[i] == kBothUp) out.lowEl[i] = std::min(h.shownEl, d.shownEl);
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
