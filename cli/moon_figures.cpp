#include "cli/moon_figures.h"

#include <cmath>

#include "astro/moment.h"
#include "astro/sky.h"
#include "shared/state.h"
#include "tables/table_moment.h"

namespace {

constexpr int kMoon = 1, kSun = 2;

TargetFigures OfMoon(const MoonView& m, bool haveDx) {
  TargetFigures f;
  f.moon = true;
  f.az = m.home.azimuth;
  f.el = m.home.elevation;
  f.haveDx = haveDx;
  f.dxAz = m.dx.azimuth;
  f.dxEl = m.dx.elevation;
  f.ra = m.place.ra;
  f.dec = m.place.dec;
  f.gha = m.place.gha;
  f.echoHz = m.echoDoppler;
  f.dxHz = m.dxDoppler;
  f.polOffset = FoldedOffsetDegrees(m.polarisationOffset);
  f.rangeKm = m.home.range / 1000;  // the model's own station-to-Moon distance
  f.rangeRate = m.home.rangeRate;
  f.dxRangeRate = m.dx.rangeRate;
  f.ro = m.distanceRatio;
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

TargetFigures MoonAtTableMoment(bool withDx, bool withEcho) {
  const Station home = Home_Station(), dx = DX_Station();
  const UtcMoment t = TableMoment();
  const MoonView m = Ephemeris().Moon(t, home, withDx ? &dx : nullptr, state.BAND);
  TargetFigures f = OfMoon(m, withDx);
  if (withEcho) f.echo = EchoFiguresAt(Ephemeris(), t, home, withDx ? &dx : nullptr, state.BAND, m);
  return f;
}

TargetFigures TargetAt(int source, const UtcDateTime& utc, bool haveDx, bool withOutlook) {
  auto& s = state;
  const UtcMoment when = MomentOf(utc.date.year, utc.date.month, utc.date.day, utc.hour, utc.minute, utc.second);
  const Station home = Home_Station(), dx = DX_Station();
  if (source == kMoon) {
    const MoonView m = Ephemeris().Moon(when, home, haveDx ? &dx : nullptr, s.BAND);
    TargetFigures f = OfMoon(m, haveDx);
    s.MRA = f.ra;
    Sky_Noise_Routine1();
    f.skyK = s.KT;
    if (withOutlook) {
      f.outlook = OutlookAt(when, m, home, haveDx ? &dx : nullptr, s.BAND, f.skyK);
      f.echo = f.outlook->echo;
    }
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
