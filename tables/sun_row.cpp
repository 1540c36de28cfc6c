#include "tables/sun_row.h"

#include "astro/angles.h"

namespace {
// A row needs the elevation 0.01 degree or more, after rounding.
constexpr double kRowElevation = 0;
}  // namespace

std::optional<SunRow> SunRowAt(const UtcMoment& at, const TableStations& st, const TableSettings& set,
                               TableSweep* sweep) {
  HorizonSkip* skip = sweep ? &sweep->skip : nullptr;
  if (skip && skip->Skips(at, st)) return std::nullopt;
  const BodyView sun = Ephemeris().Sun(at, st.home);
  if (!(FNA(sun.home.geocentricElevation) > 0)) {
    if (skip) skip->Saw(at, st, sun.home.geocentricElevation, kRowElevation);
    return std::nullopt;
  }
  if (skip) skip->Clear();
  SunRow r;
  r.az = sun.home.azimuth;
  r.el = sun.home.elevation;
  r.ra = sun.place.ra;
  r.dec = sun.place.dec;
  r.gha = sun.place.gha;
  r.moon = MoonFiguresOf(Ephemeris().Moon(at, st.home, nullptr, set.band));
  r.moonUp = !(FNA(r.moon.el) < 0);
  return r;
}
