#include "cli/moon_figures.h"

#include <cmath>

#include "astro/sky.h"
#include "shared/state.h"

namespace {

constexpr int kMoon = 1, kSun = 2;

TargetFigures OfMoon(const MoonView& m, bool haveDx) {
  TargetFigures f;
  static_cast<MoonFigures&>(f) = MoonFiguresOf(m);
  f.moon = true;
  f.geocentricEl = m.home.geocentricElevation;
  f.haveDx = haveDx;
  f.polOffset = FoldedOffsetDegrees(f.polarisationOffset);
  f.rangeKm = f.range / 1000;  // the model's own station-to-Moon distance
  f.skyK = SkyTemperatureAt(f.ra);
  return f;
}

}  // namespace

double FoldedOffsetDegrees(double po) {
  double deg = std::fmod(po * state.RD, 360.0);
  if (deg < 0) deg += 360;
  if (deg > 90 && deg <= 270) deg -= 180;
  if (deg > 270) deg -= 360;
  return deg;
}

TargetFigures TargetAt(int source, const UtcDateTime& utc, bool haveDx, bool withOutlook) {
  auto& s = state;
  const UtcMoment when = MomentOf(utc.date.year, utc.date.month, utc.date.day, utc.hour, utc.minute, utc.second);
  const Station home = Home_Station(), dx = DX_Station();
  if (source == kMoon) {
    const MoonView m = Ephemeris().Moon(when, home, haveDx ? &dx : nullptr, s.BAND);
    TargetFigures f = OfMoon(m, haveDx);
    if (withOutlook) f.outlook = OutlookAt(when, m, home, haveDx ? &dx : nullptr, s.BAND, f.skyK);
    return f;
  }
  auto body = [&](const Station& st) {
    double ra = 0, dc = 0;
    if (source == kSun || !Fixed_Source_Position(source, ra, dc)) return Ephemeris().Sun(when, st);
    return Ephemeris().Fixed(when, ra, dc, st);
  };
  const BodyView b = body(home);
  TargetFigures f;
  f.az = b.home.azimuth;
  f.el = b.home.elevation;
  f.geocentricEl = b.home.geocentricElevation;
  f.ra = b.place.ra;
  f.dec = b.place.dec;
  f.gha = b.place.gha;
  f.haveDx = haveDx;
  if (haveDx) {
    const BodyView d = body(dx);
    f.dxAz = d.home.azimuth;
    f.dxEl = d.home.elevation;
  }
  return f;
}
