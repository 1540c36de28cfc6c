#include "planner/minute_sweep.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "astro/angles.h"
#include "astro/moment.h"
#include "astro/time_scales.h"
#include "horizon/visibility.h"
#include "planner/profile_holds.h"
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

namespace {

// The elevation the planner shows and tests for a station, degrees: the
// home one apparent when refraction is on, rounded as the table rounds it.
double ShownElevation(const Sighting& sight, const OperatorSky* homeSky) {
  if (!homeSky || !homeSky->refraction) return FNA(sight.elevation);
  return FNA(HomeElevationDeg(*homeSky, state.RD * sight.elevation) / state.RD);
}

}  // namespace

StationMinute PlannerViewOf(const Sighting& sight, double minElDeg) {
  return PlannerViewOf(sight, minElDeg, nullptr, StationSide::Home);
}

StationMinute PlannerViewOf(const Sighting& sight, double minElDeg, const OperatorSky* operatorSky, StationSide side) {
  const double geocentric = state.RD * sight.geocentricElevation;
  const double trueEl = state.RD * sight.elevation;
  const bool home = side == StationSide::Home;
  // Only a sky that changes anything is asked: without, the tables' rule alone.
  const OperatorSky* sky = operatorSky && ChangesAnything(*operatorSky) ? operatorSky : nullptr;
  const HorizonProfile* profile = home && sky && sky->profile ? &*sky->profile : nullptr;
  const bool refracted = home && sky && sky->refraction;
  const double el = refracted ? HomeElevationDeg(*sky, trueEl) : trueEl;
  const double az = state.RD * sight.azimuth;
  StationMinute t;
  if (FNA(sight.geocentricElevation) > 0) {
    t.shownEl = refracted ? FNA(el / state.RD) : FNA(sight.elevation);
    t.up = minElDeg <= 0 || t.shownEl >= minElDeg;
    if (t.up && sky) t.up = home ? HomeVisibleAt(*sky, el, az) : DxVisible(*sky, trueEl);
  }
  // How far the elevation is from each limit it could cross; the apparent
  // elevation moves no faster than the true one.
  double margin = 0;
  if (t.up) {
    margin = geocentric - kRoundingMargin;
    if (minElDeg > 0) margin = std::min(margin, el - (minElDeg + kRoundingMargin));
    if (home && sky && sky->antennaMaxEl < 90) margin = std::min(margin, sky->antennaMaxEl - kRoundingMargin - el);
    if (!home && sky && sky->dxMinEl > 0) margin = std::min(margin, trueEl - (sky->dxMinEl + kRoundingMargin));
  } else {
    // Down while any reason for it surely stays. Up needs the geocentric
    // elevation near both limits (the true elevation shown lies below it,
    // the apparent one may not).
    if (refracted) {
      margin = -geocentric;
      if (minElDeg > 0) margin = std::max(margin, minElDeg - kRoundingMargin - el);
    } else {
      margin = std::max(0.0, minElDeg - kRoundingMargin) - geocentric;
    }
    if (home && sky && sky->antennaMaxEl < 90) margin = std::max(margin, el - (sky->antennaMaxEl + kRoundingMargin));
    if (!home && sky && sky->dxMinEl > 0) margin = std::max(margin, sky->dxMinEl - kRoundingMargin - trueEl);
  }
  if (margin > 0) t.holdsFor = static_cast<int>(std::floor(margin / kElevationDegreesPerMinute));
  // The profile: up holds no longer than the Moon surely stays over it;
  // behind it, down holds at least as long as it surely stays behind.
  if (profile && t.up) t.holdsFor = std::min(t.holdsFor, MinutesOnSideOfProfile(*profile, el, az, true));
  if (profile && !t.up && el < profile->ElevationAt(az))
    t.holdsFor = std::max(t.holdsFor, MinutesOnSideOfProfile(*profile, el, az, false));
  return t;
}

DaySweep::Tracked DaySweep::Track(const Sighting& sight, StationSide side) const {
  Tracked t;
  static_cast<StationMinute&>(t) = PlannerViewOf(sight, minElDeg_, sky_, side);
  return t;
}

DaySweep::DaySweep(double dn, double minElDeg, DayMinutes& out, int first, const OperatorSky* sky)
    : dn_(dn),
      minElDeg_(minElDeg),
      sky_(sky),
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
      h = Track(v.home, StationSide::Home);
      d = Track(v.dx, StationSide::DX);
      lastBoth_ = m;
    } else if (askHome) {
      h = Track(model.Moon(t, home_, nullptr, band).home, StationSide::Home);
    } else if (askDX) {
      d = Track(model.Moon(t, dx_, nullptr, band).home, StationSide::DX);  // the DX station alone
    }
    const auto i = static_cast<size_t>(m);
    out_.up[i] = static_cast<uint8_t>((h.up ? kHomeUp : 0) | (d.up ? kDXUp : 0));
    out_.lowEl[i] = out_.up[i] != kBothUp ? 0 : lastBoth_ == m ? std::min(h.shownEl, d.shownEl) : kUnknownEl;
  }
}

void SweepDay(double dn, double minElDeg, DayMinutes& out, const OperatorSky* sky) {
  DaySweep(dn, minElDeg, out, 0, sky).Advance(kMinutesPerDay);
}

double LowerElevationAt(double dn, int minute, const OperatorSky* sky) {
  const Station dx = DX_Station();
  const MoonView v = Ephemeris().Moon(MinuteMoment(dn, minute), Home_Station(), &dx, state.BAND);
  return std::min(ShownElevation(v.home, sky), FNA(v.dx.elevation));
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
