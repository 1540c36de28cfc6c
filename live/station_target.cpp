#include "live/station_target.h"

#include "astro/angles.h"
#include "live/moment_positions.h"
#include "live/periods.h"
#include "shared/state.h"

namespace {
constexpr int kMoon = 1, kSun = 2;

// The classic model works in the shared state: what it finds there is put back.
struct SharedStateKept {
  const SharedState kept = state;
  ~SharedStateKept() { state = kept; }
};
}  // namespace

TrackTarget CurrentTrackTarget() {
  const auto& s = state;
  TrackTarget t;
  t.source = s.Source;
  t.home = Home_Station();
  if (!s.DXQTH.empty()) t.dx = DX_Station();
  t.band = s.BAND;
  t.period = s.Period;
  t.tx = s.Tx;
  return t;
}

std::optional<TrackSnapshot> TargetSnapshot(const TrackTarget& target, const ClockReading& utc,
                                            int64_t clockMicros) {
  const SharedStateKept kept;
  const UtcMoment moment = MomentOfReading(utc);
  TrackSnapshot t;
  t.clockMicros = clockMicros;
  t.moon = target.source == kMoon;
  t.haveDx = target.dx.has_value();
  double ra = 0, dc = 0;
  if (t.moon) {
    const MoonView m = Ephemeris().Moon(moment, target.home, target.dx ? &*target.dx : nullptr, target.band);
    t.az = FNA(m.home.azimuth);
    t.el = FNA(m.home.elevation);
    t.ownShift = ShiftPerHertz(m.echoDoppler, target.band);
    t.dxShift = ShiftPerHertz(m.dxDoppler, target.band);
  } else if (target.source == kSun || Fixed_Source_Position(target.source, ra, dc)) {
    const BodyView b = target.source == kSun ? Ephemeris().Sun(moment, target.home)
                                             : Ephemeris().Fixed(moment, ra, dc, target.home);
    t.az = FNA(b.home.azimuth);
    t.el = FNA(b.home.elevation);
  } else {
    return std::nullopt;
  }
  const int sequence = Announce(target.tx, PeriodPhase(target.period, utc.minute, utc.second)).sequenceAfter;
  t.transmitting = sequence == 2;
  t.receiving = sequence == 1;
  return t;
}
