#include "planner/minute_sweep.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "astro/angles.h"
#include "astro/moment.h"
#include "astro/time_scales.h"
#include "shared/state.h"

namespace {

// The table starts a day at 0000 with this many hours (the date entry's
// stand-in for a start time of 0) and adds its interval each step.
constexpr double kTableStart = 1E-13;

// While the Moon is up at both stations, their lower elevation is worked out
// at least this often; the minutes between are worked out only where they
// could hold the lowest of a slice or the highest of the day.
constexpr int kBothUpStride = 4;
const double kUnknownEl = std::nan("");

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

StationMinute PlannerViewOf(const Sighting& sight, double minElDeg) {
  const double geocentric = state.RD * sight.geocentricElevation;
  const double shown = state.RD * sight.elevation;
  StationMinute t;
  if (FNA(sight.geocentricElevation) > 0) {
    t.shownEl = FNA(sight.elevation);
    t.up = minElDeg <= 0 || t.shownEl >= minElDeg;
  }
  double margin = 0;
  if (t.up) {
    margin = geocentric - kRoundingMargin;
    if (minElDeg > 0) margin = std::min(margin, shown - (minElDeg + kRoundingMargin));
  } else {
    // Up needs the geocentric elevation near both limits (the shown one lies below it).
    margin = std::max(0.0, minElDeg - kRoundingMargin) - geocentric;
  }
  if (margin > 0) t.holdsFor = static_cast<int>(std::floor(margin / kElevationDegreesPerMinute));
  return t;
}

DaySweep::Tracked DaySweep::Track(const Sighting& sight, double minElDeg) {
  Tracked t;
  static_cast<StationMinute&>(t) = PlannerViewOf(sight, minElDeg);
  return t;
}

DaySweep::DaySweep(double dn, double minElDeg, DayMinutes& out, int first)
    : dn_(dn),
      minElDeg_(minElDeg),
      out_(out),
      home_(Home_Station()),
      dx_(DX_Station()),
      year_(static_cast<int>(Year_of_Day_Number(dn))),
      next_(std::clamp(first, 0, kMinutesPerDay)),
      lastBoth_(next_ - kBothUpStride) {}

void DaySweep::Advance(int end) {
  EphemerisModel& model = Ephemeris();
  const double band = state.BAND;
  Tracked& h = homeView_;
  Tracked& d = dxView_;
  for (; next_ < std::min(end, kMinutesPerDay); ++next_) {
    const int m = next_;
    // Where the window is possible both stations are worked out, but while
    // both are surely up only every few minutes; otherwise only a station
    // whose state is not known.
    const bool windowPossible = !h.KnownDown() && !d.KnownDown();
    const bool bothSurelyUp = h.Known() && h.up && d.Known() && d.up && m - lastBoth_ < kBothUpStride;
    const bool askHome = (windowPossible && !bothSurelyUp) || !h.Known();
    const bool askDX = (windowPossible && !bothSurelyUp) || !d.Known();
    if (!askHome) --h.holdsFor;
    if (!askDX) --d.holdsFor;
    const UtcMoment t{dn_, MinuteHours(m), year_};
    if (askHome && askDX) {
      const MoonView v = model.Moon(t, home_, &dx_, band);
      h = Track(v.home, minElDeg_);
      d = Track(v.dx, minElDeg_);
      lastBoth_ = m;
    } else if (askHome) {
      h = Track(model.Moon(t, home_, nullptr, band).home, minElDeg_);
    } else if (askDX) {
      d = Track(model.Moon(t, dx_, nullptr, band).home, minElDeg_);  // the DX station alone
    }
    const auto i = static_cast<size_t>(m);
    out_.up[i] = static_cast<uint8_t>((h.up ? kHomeUp : 0) | (d.up ? kDXUp : 0));
    out_.lowEl[i] = out_.up[i] != kBothUp ? 0 : lastBoth_ == m ? std::min(h.shownEl, d.shownEl) : kUnknownEl;
  }
}

void SweepDay(double dn, double minElDeg, DayMinutes& out) { DaySweep(dn, minElDeg, out).Advance(kMinutesPerDay); }

double LowerElevationAt(double dn, int minute) {
  const Station dx = DX_Station();
  const MoonView v = Ephemeris().Moon(MinuteMoment(dn, minute), Home_Station(), &dx, state.BAND);
  return std::min(FNA(v.home.elevation), FNA(v.dx.elevation));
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
