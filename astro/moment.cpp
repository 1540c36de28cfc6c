#include "astro/moment.h"

#include <cmath>

#include "astro/source_catalogue.h"
#include "shared/civil_date.h"
#include "shared/state.h"

namespace {

void BackOneDay(ClockReading& r) {
  if (r.day > 1) {
    --r.day;
    return;
  }
  if (--r.month < 1) {
    r.month = 12;
    --r.year;
  }
  r.day = Days_in_Month(r.year, r.month);
}

void ForwardOneDay(ClockReading& r) {
  if (r.day < Days_in_Month(r.year, r.month)) {
    ++r.day;
    return;
  }
  r.day = 1;
  if (++r.month > 12) {
    r.month = 1;
    ++r.year;
  }
}

// Whole minutes of a zone offset in hours plus the summer hour.
int OffsetMinutes(double gmt, int t) { return static_cast<int>(std::lround(gmt * 60)) + (t == 1 ? 60 : 0); }

ClockReading Shift(ClockReading r, int minutes) {
  int total = r.hour * 60 + r.minute + minutes;
  int hours = total / 60;
  int rest = total % 60;
  if (rest < 0) {
    rest += 60;
    --hours;
  }
  r.hour = hours;
  r.minute = rest;
  Date_Carry(r);
  return r;
}

}  // namespace

bool Is_Leap_Year(int year) { return IsLeapYear(year); }

int Days_in_Month(int year, int month) { return DaysInMonth(year, month); }

void Date_Carry(ClockReading& r) {
  while (r.hour < 0) {
    r.hour += 24;
    BackOneDay(r);
  }
  while (r.hour >= 24) {
    r.hour -= 24;
    ForwardOneDay(r);
  }
}

ClockReading Local_to_UTC(ClockReading local, double gmt, int t) { return Shift(local, -OffsetMinutes(gmt, t)); }

ClockReading UTC_to_Local(ClockReading utc, double gmt, int t) { return Shift(utc, OffsetMinutes(gmt, t)); }

ClockReading Computer_Reading_to_UTC(const ClockReading& reading) {
  return state.ComputerTime == 'U' ? reading : Local_to_UTC(reading, state.GMT, state.T);
}

ClockReading Computer_Reading_to_Home_Local(const ClockReading& reading) {
  return state.ComputerTime == 'U' ? UTC_to_Local(reading, state.GMT, state.T) : reading;
}

Station Home_Station() { return {state.N1, state.E1, state.HMHeight}; }

Station DX_Station() { return {state.N2, state.E2, state.DXHeight}; }

MoonFigures MoonFiguresOf(const MoonView& m) {
  return {
      .az = m.home.azimuth,
      .el = m.home.elevation,
      .dxAz = m.dx.azimuth,
      .dxEl = m.dx.elevation,
      .ra = m.place.ra,
      .dec = m.place.dec,
      .gha = m.place.gha,
      .echoHz = m.echoDoppler,
      .dxHz = m.dxDoppler,
      .homeParallactic = m.home.parallacticAngle,
      .polarisationOffset = m.polarisationOffset,
      .distanceRatio = m.distanceRatio,
      .range = m.home.range,
      .rangeRate = m.home.rangeRate,
      .dxRangeRate = m.dx.rangeRate,
  };
}

void Keep_Moon_From_Both_Stations(const MoonView& m) {
  auto& s = state;
  const MoonFigures f = MoonFiguresOf(m);
  s.MRA = f.ra;
  s.MDC = f.dec;
  s.MGH = f.gha;
  s.DXEL = f.dxEl;
  s.DXAZ = f.dxAz;
  s.D1 = f.echoHz;
  s.D2 = f.dxHz;
  s.P1 = f.homeParallactic;
  s.PO = f.polarisationOffset;
}

bool Fixed_Source_Position(int source, double& ra, double& dc) { return Source_Catalogue_Place(source, ra, dc); }
