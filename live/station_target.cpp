#include "live/station_target.h"

#include "astro/angles.h"
#include "live/live_clock.h"
#include "live/moment_positions.h"
#include "live/periods.h"
#include "shared/civil_date.h"
#include "shared/state.h"

namespace {
constexpr int kMoon = 1, kSun = 2;
constexpr int64_t kSecond = 1000000;

int64_t SecondStart(int64_t micros) {
  const int64_t r = micros % kSecond;
  return micros - (r < 0 ? r + kSecond : r);
}

ClockReading ReadingOfSeconds(int64_t seconds) {
  int64_t days = seconds / 86400, s = seconds % 86400;
  if (s < 0) {
    s += 86400;
    --days;
  }
  const CivilDate d = CivilFromDays(days);
  return {d.year, d.month, d.day, static_cast<int>(s / 3600), static_cast<int>(s / 60 % 60), static_cast<int>(s % 60)};
}

bool SameStation(const Station& a, const Station& b) {
  return a.lat == b.lat && a.lon == b.lon && a.height == b.height;
}
}  // namespace

bool SameTargetAndPeriods(const TrackTarget& a, const TrackTarget& b) {
  return a.source == b.source && SameStation(a.home, b.home) && a.dx.has_value() == b.dx.has_value() &&
         (!a.dx || SameStation(*a.dx, *b.dx)) && a.band == b.band && a.period == b.period && a.tx == b.tx;
}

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

void SetTransmitWindow(TrackSnapshot& s, int period, int tx, const ClockReading& utc) {
  if (!s.moon) return;
  const TransmitWindow w = TransmitWindowAt(period, tx, utc.minute, utc.second);
  const int64_t second = SecondStart(s.clockMicros);
  s.txFromMicros = second + w.from * kSecond;
  s.txToMicros = second + w.to * kSecond;
}

std::optional<TrackSnapshot> TargetSnapshot(const TrackTarget& target, const ClockReading& utc,
                                            int64_t clockMicros) {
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
    t.up = FNA(m.home.geocentricElevation) > 0;  // as the track's horizon notice has it
    t.ownShift = ShiftPerHertz(m.echoDoppler, target.band);
    t.dxShift = ShiftPerHertz(m.dxDoppler, target.band);
  } else if (target.source == kSun || Fixed_Source_Position(target.source, ra, dc)) {
    const BodyView b = target.source == kSun ? Ephemeris().Sun(moment, target.home)
                                             : Ephemeris().Fixed(moment, ra, dc, target.home);
    t.az = FNA(b.home.azimuth);
    t.el = FNA(b.home.elevation);
    t.up = FNA(b.home.geocentricElevation) > 0;
  } else {
    return std::nullopt;
  }
  const int sequence = Announce(target.tx, PeriodPhase(target.period, utc.minute, utc.second)).sequenceAfter;
  t.transmitting = sequence == 2;
  t.receiving = sequence == 1;
  SetTransmitWindow(t, target.period, target.tx, utc);
  return t;
}

TargetAhead TargetAheadOf(const TrackTarget& target, const ClockReading& utc, int64_t clockMicros) {
  const int64_t utcSeconds = ReadingSeconds(utc);
  const int64_t second = SecondStart(clockMicros);
  return [target, utcSeconds, second](int64_t at) {
    const int64_t d = SecondStart(at) - second;
    return TargetSnapshot(target, ReadingOfSeconds(utcSeconds + d / kSecond), at);
  };
}
