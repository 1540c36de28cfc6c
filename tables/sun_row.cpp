#include "tables/sun_row.h"

#include "astro/angles.h"

std::optional<SunRow> SunRowAt(const UtcMoment& at, const TableStations& st, const TableSettings& set) {
  const BodyView sun = Ephemeris().Sun(at, st.home);
  if (!(FNA(sun.home.geocentricElevation) > 0)) return std::nullopt;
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
