#include "tables/window_row.h"

#include <cmath>

#include "astro/angles.h"
#include "astro/polarisation.h"
#include "astro/sky.h"

double WindowTablePathLoss(double distanceRatio) {
  const double ro = distanceRatio;
  const double ro4 = ro * ro * ro * ro;
  double db = std::log(ro4) * -10 / std::log(10.0);
  db = std::trunc(10 * db + 0.5) / 10;
  db = db - 1.03;
  if (db >= 0) db = -0.00000001;
  return db;
}

bool InCommonWindow(const MoonView& m) {
  return m.up && FNA(m.dx.geocentricElevation) > 0 && FNA(m.home.geocentricElevation) > 0;
}

WindowRow WindowRowOf(const MoonView& m) {
  WindowRow r;
  r.moon = MoonFiguresOf(m);
  r.polarisation = Polarisation_Display(m.polarisationOffset);
  r.pathLoss = WindowTablePathLoss(m.distanceRatio);
  r.skyK = SkyTemperatureAt(r.moon.ra);
  return r;
}

std::optional<WindowRow> WindowRowAt(const UtcMoment& at, const TableStations& st, const TableSettings& set) {
  const MoonView m = Ephemeris().MoonIfUp(at, st.home, &st.dx, set.band);
  if (!InCommonWindow(m)) return std::nullopt;
  return WindowRowOf(m);
}
