#include "tables/horizon_skip.h"

namespace {

constexpr double kDegreesPerRadian = 57.29577951308232;
// A little more than the rounding of elevations to hundredths.
constexpr double kRoundingMargin = 0.01;

double Minutes(const UtcMoment& at) { return (at.day * 24 + at.hours) * 60; }

bool SameStation(const Station& a, const Station& b) {
  return a.lat == b.lat && a.lon == b.lon && a.height == b.height;
}

}  // namespace

HorizonSkip::Key HorizonSkip::KeyOf(const UtcMoment& at, const TableStations& stations) {
  return {stations, &Ephemeris(), Ephemeris().Kind(), at.siderealYear};
}

bool HorizonSkip::Same(const Key& a, const Key& b) {
  return a.model == b.model && a.kind == b.kind && a.siderealYear == b.siderealYear && SameStation(a.stations.home, b.stations.home) &&
         a.stations.haveDx == b.stations.haveDx && (!a.stations.haveDx || SameStation(a.stations.dx, b.stations.dx));
}

bool HorizonSkip::Skips(const UtcMoment& at, const TableStations& stations) const {
  if (!known_) return false;
  const double t = Minutes(at);
  return t >= from_ && t < until_ && Same(key_, KeyOf(at, stations));
}

void HorizonSkip::Saw(const UtcMoment& at, const TableStations& stations, double elevation, double limitDeg) {
  const double below = limitDeg - kRoundingMargin - elevation * kDegreesPerRadian;
  if (!(below > 0)) {
    known_ = false;
    return;
  }
  known_ = true;
  from_ = Minutes(at);
  until_ = from_ + below / kDegreesPerMinute;
  key_ = KeyOf(at, stations);
}
