#include "planner/minute_sweep.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "astro/angles.h"
#include "astro/ephemeris.h"
#include "astro/time_scales.h"
#include "core/state.h"
#include "tables/observer.h"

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

// One station's view of the Moon whose equatorial position is in RA, DC at
// the moment in GS: up or not, the elevation shown, and for how many
// following minutes it surely stays down.
struct StationView {
  bool up = false;
  double shownEl = 0;  // degrees (FNA of the parallax-corrected elevation)
  int downFor = 0;
};

StationView View(double minElDeg) {
  auto& s = state;
  Equatorial_Coordinates_to_Elevation_Conversion();
  StationView v;
  if (FNA(s.EL) > 0) {
    Moon_Distance_and_Parallax_correction();
    v.shownEl = FNA(s.CE);
    v.up = minElDeg <= 0 || v.shownEl >= minElDeg;
  }
  if (!v.up) {
    // Up needs the geocentric elevation at least near both limits (the
    // shown one lies below it).
    const double needed = std::max(0.0, minElDeg - 0.01);
    const double below = needed - s.RD * s.EL;
    if (below > 0) v.downFor = static_cast<int>(std::floor(below / kElevationDegreesPerMinute));
  }
  return v;
}

}  // namespace

double MinuteHours(int minute) { return Moments()[static_cast<size_t>(std::clamp(minute, 0, kMinutesPerDay))]; }

void BeginDay(double dn) {
  auto& s = state;
  s.DN = dn;
  Day_Number_to_Date();
  Initialise_Sidereal_Time();
  Date_to_Day_Number();
}

void SweepDay(double dn, double minElDeg, DayMinutes& out) {
  auto& s = state;
  BeginDay(dn);
  int homeDown = 0, dxDown = 0;  // minutes still known to be down
  for (int m = 0; m < kMinutesPerDay; ++m) {
    const auto i = static_cast<size_t>(m);
    out.up[i] = kNoneUp;
    out.lowEl[i] = 0;
    if (homeDown > 0 && dxDown > 0) {
      --homeDown;
      --dxDown;
      continue;
    }
    s.GM = MinuteHours(m);
    GMT_to_GST();
    Moon_Position();
    Ecliptic_to_Equatorial_Conversion();
    StationView dx, home;
    if (dxDown > 0) {
      --dxDown;
    } else {
      ObserveDX();
      dx = View(minElDeg);
      dxDown = dx.downFor;
    }
    if (homeDown > 0) {
      --homeDown;
    } else {
      ObserveHome();
      home = View(minElDeg);
      homeDown = home.downFor;
    }
    out.up[i] = static_cast<uint8_t>((home.up ? kHomeUp : 0) | (dx.up ? kDXUp : 0));
    if (out.up[i] == kBothUp) out.lowEl[i] = std::min(home.shownEl, dx.shownEl);
  }
}

double SunMoonSeparation(int minute) {
  auto& s = state;
  s.GM = MinuteHours(minute);
  Moon_Position();
  Ecliptic_to_Equatorial_Conversion();
  const double moonRA = s.RA, moonDC = s.DC;
  Sun_Position();
  Ecliptic_to_Equatorial_Conversion();
  const double c = std::sin(moonDC) * std::sin(s.DC) + std::cos(moonDC) * std::cos(s.DC) * std::cos(moonRA - s.RA);
  return std::acos(std::clamp(c, -1.0, 1.0)) * s.RD;
}
