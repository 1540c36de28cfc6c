#include "planner/minute_figures.h"

#include "astro/ephemeris.h"
#include "astro/moment.h"
#include "astro/polarisation.h"
#include "astro/sky.h"
#include "astro/time_scales.h"
#include "core/state.h"
#include "planner/minute_sweep.h"
#include "tables/observer.h"
#include "tables/table_specs.h"

MinuteFigures FiguresAt(double dn, int minute) {
  auto& s = state;
  BeginDay(dn);
  s.GM = MinuteHours(minute);
  GMT_to_GST();
  MinuteFigures f;
  f.row = CommonWindowsTable().step();
  if (!f.row) {
    Moon_Position();
    Ecliptic_to_Equatorial_Conversion();
    ObserveHome();
    Equatorial_Coordinates_to_Elevation_Conversion();
    Equatorial_Coordinates_to_Azimuth_Conversion();
    Moon_From_Both_Stations(s.HMEL, s.HMAZ);
  }
  Sky_Noise_Routine1();
  s.TM = s.GM;
  Hours_Decimal_to_Hours_and_Minutes();
  f.utc = s.GMT_TIME.str();
  f.homeAz = s.HMAZ;
  f.homeEl = s.HMEL;
  f.dxAz = s.DXAZ;
  f.dxEl = s.DXEL;
  f.declination = s.MDC;
  f.d1 = s.D1;
  f.d2 = s.D2;
  f.polarisation = Polarisation_Display(s.PO);
  f.pathLoss = f.row ? s.DB : 0;
  f.ro = s.RO;
  f.skyK = s.KT;
  f.sky = s.SKT.str();
  return f;
}
