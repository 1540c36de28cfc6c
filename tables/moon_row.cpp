#include "tables/moon_row.h"

#include <cmath>

#include "astro/angles.h"

double MoonTablePathLoss(double distanceRatio) {
  const double ro = distanceRatio;
  const double ro4 = ro * ro * ro * ro;
  double db = std::log(ro4) * -10 / std::log(10.0);
  // The table adds its half without cutting the digits after it.
  db = (10 * db + 0.5) / 10;
  db = db - 1.03;
  if (db >= 0) db = -0.00000001;
  return db;
}

namespace {
// A row needs the elevation 1.00 degree or more, after rounding.
constexpr double kRowElevation = 1;
}  // namespace

std::optional<MoonRow> MoonRowAt(const UtcMoment& at, const TableStations& st, const TableSettings& set,
                                 TableSweep* sweep) {
  HorizonSkip* skip = sweep ? &sweep->skip : nullptr;
  if (skip && skip->Skips(at, st)) return std::nullopt;
  // With a DX station the whole view is wanted; without one the seam may stop
  // at the horizon test.
  const MoonView m = st.haveDx ? Ephemeris().Moon(at, st.home, &st.dx, set.band)
                               : Ephemeris().MoonIfUp(at, st.home, nullptr, set.band);
  if (!m.up || std::trunc(FNA(m.home.geocentricElevation)) <= 0) {
    if (skip) skip->Saw(at, st, m.home.geocentricElevation, kRowElevation);
    return std::nullopt;
  }
  if (skip) skip->Clear();
  const BodyView sun = Ephemeris().Sun(at, st.home);
  MoonRow r;
  r.moon = MoonFiguresOf(m);
  r.sunAz = sun.home.azimuth;
  r.sunEl = sun.home.elevation;
  r.pathLoss = MoonTablePathLoss(m.distanceRatio);
  r.skyK = SkyTemperatureAt(r.moon.ra);
  r.sun = SunBesideMoon(r.moon.az, r.moon.el, r.sunAz, r.sunEl, set.beamWidth);
  r.sunUp = FNA(r.sunEl) > 0;
  if (set.withEcho)
    r.echo = EchoFiguresAt(Ephemeris(), at, st.home, st.haveDx ? &st.dx : nullptr, set.band, m,
                           sweep ? &sweep->echo : nullptr);
  return r;
}
