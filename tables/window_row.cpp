#include "tables/window_row.h"

#include <algorithm>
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

namespace {
// A row needs both elevations 0.01 degree or more, after rounding.
constexpr double kRowElevation = 0;
}  // namespace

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

std::optional<WindowRow> WindowRowAt(const UtcMoment& at, const TableStations& st, const TableSettings& set,
                                     TableSweep* sweep) {
  HorizonSkip* skip = sweep ? &sweep->skip : nullptr;
  if (skip && skip->Skips(at, st)) return std::nullopt;
  const MoonView m = Ephemeris().MoonIfUp(at, st.home, &st.dx, set.band);
  if (!InCommonWindow(m)) {
    // The lower of the two elevations known keeps the row away (the seam
    // tests the DX station first and stops there).
    if (skip) {
      const double dx = m.dx.geocentricElevation;
      skip->Saw(at, st, m.up || dx >= 0 ? std::min(dx, m.home.geocentricElevation) : dx, kRowElevation);
    }
    return std::nullopt;
  }
  if (skip) skip->Clear();
  WindowRow r = WindowRowOf(m);
  if (set.withEcho)
    r.echo = EchoFiguresAt(Ephemeris(), at, st.home, &st.dx, set.band, m, sweep ? &sweep->echo : nullptr);
  return r;
}
