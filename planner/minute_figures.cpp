#include "planner/minute_figures.h"

#include "astro/moment.h"
#include "astro/polarisation.h"
#include "astro/sky.h"
#include "astro/time_scales.h"
#include "planner/minute_sweep.h"
#include "shared/state.h"
#include "tables/table_specs.h"

MinuteFigures FiguresAt(double dn, int minute) {
  auto& s = state;
  const Station dx = DX_Station();
  const MoonView m = Ephemeris().Moon(MinuteMoment(dn, minute), Home_Station(), &dx, s.BAND);
  BeginDay(dn);
  s.GM = MinuteHours(minute);
  GMT_to_GST();
  MinuteFigures f;
  // The table's own step says whether it keeps a row, and its path loss.
  f.row = CommonWindowsTable().step();
  s.MRA = m.place.ra;
  Sky_Noise_Routine1();
  s.TM = s.GM;
  Hours_Decimal_to_Hours_and_Minutes();
  f.utc = s.GMT_TIME.str();
  f.homeAz = m.home.azimuth;
  f.homeEl = m.home.elevation;
  f.dxAz = m.dx.azimuth;
  f.dxEl = m.dx.elevation;
  f.declination = m.place.dec;
  f.d1 = m.echoDoppler;
  f.d2 = m.dxDoppler;
  f.polarisation = Polarisation_Display(m.polarisationOffset);
  f.pathLoss = f.row ? s.DB : 0;
  f.ro = m.distanceRatio;
  f.skyK = s.KT;
  f.sky = s.SKT.str();
  return f;
}
