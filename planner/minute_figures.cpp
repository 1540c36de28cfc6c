#include "planner/minute_figures.h"

#include "astro/sky.h"
#include "console/format.h"
#include "horizon/visibility.h"
#include "planner/minute_sweep.h"
#include "shared/state.h"
#include "tables/row_fields.h"
#include "tables/window_row.h"

MinuteFigures FiguresAt(double dn, int minute, const OperatorSky* sky) {
  const TableStations st = TableStationsNow(true);
  // The whole view, so that a minute the table keeps no row has figures too.
  const MoonView m = Ephemeris().Moon(MinuteMoment(dn, minute), st.home, &st.dx, TableSettingsNow().band);
  const WindowRow r = WindowRowOf(m);
  MinuteFigures f;
  f.row = InCommonWindow(m);
  f.utc = FmtZero(minute / 60, 2) + FmtZero(minute % 60, 2);
  f.homeAz = r.moon.az;
  f.homeEl = sky && sky->refraction ? HomeElevationDeg(*sky, state.RD * r.moon.el) / state.RD : r.moon.el;
  f.dxAz = r.moon.dxAz;
  f.dxEl = r.moon.dxEl;
  f.declination = r.moon.dec;
  f.d1 = r.moon.echoHz;
  f.d2 = r.moon.dxHz;
  f.polarisation = r.polarisation;
  f.pathLoss = f.row ? r.pathLoss : 0;
  f.ro = r.moon.distanceRatio;
  f.skyK = r.skyK;
  f.sky = SkyTemperatureText(r.skyK).substr(0, kSkyWidth);
  return f;
}
