#pragma once
// Shared set-up of the astronomy tests: the program's constants and a few
// conversions for building inputs.
#include <cmath>

#include "astro/classic_state.h"
#include "astro/time_scales.h"
#include "shared/state.h"

inline void SetAstroConstants() {
  state.TP = 6.283185307;
  state.PT = 1.570796327;
  state.RD = 57.29577951;
  state.DR = 0.01745329252;
  state.S1 = 0.397818675;
  state.C1 = 0.91746406;
}

constexpr double kPi = 3.14159265358979323846;
inline double Rad(double degrees) { return degrees * kPi / 180; }
inline double Deg(double radians) { return radians * 180 / kPi; }

// The difference a - b of two angles in degrees, folded into [-180, 180).
inline double AngleDiff(double a, double b) {
  double d = std::fmod(a - b, 360.0);
  if (d < -180) d += 360;
  if (d >= 180) d -= 360;
  return d;
}

// Sets the date and UT and runs the per-table and per-moment time steps.
inline void SetMoment(int year, int month, int day, double ut) {
  state.YR = year;
  state.MN = month;
  state.DY = day;
  state.GM = ut;
  Initialise_Sidereal_Time();
  Date_to_Day_Number();
  GMT_to_GST();
}

// The working values of a calculation at that moment: DN, GM and GS as
// SetMoment leaves them in the shared state; the observer at 0, 0.
inline ClassicState ClassicAt(int year, int month, int day, double ut) {
  SetMoment(year, month, day, ut);
  ClassicState c;
  c.DN = state.DN;
  c.GM = state.GM;
  c.GS = state.GS;
  return c;
}
