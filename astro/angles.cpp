#include "astro/angles.h"

#include <cmath>

#include "shared/state.h"

void Set_Astro_Constants() {
  auto& s = state;
  s.TP = 6.283185307;
  s.PT = 1.570796327;
  s.RD = 57.29577951;
  s.DR = 0.01745329252;
  s.C1 = 0.91746406;
  s.S1 = 0.397818675;
}

void ARC_TAN_Routine() {
  if (state.SI == 0 && state.CO == 0) state.SI = 0.00001;
  const double a = std::fabs(state.SI);
  const double b = std::fabs(state.CO);
  if (a > b)
    state.TH = state.PT - std::atan(b / a);
  else
    state.TH = std::atan(a / b);
  if (state.CO < 0) state.TH = 3.14159265359 - state.TH;
  if (state.SI < 0) state.TH = -state.TH;
}

double TAN(double x) { return std::sin(x) / std::cos(x); }

double FNA(double x) { return std::trunc(100 * state.RD * x + 0.5) / 100; }

double FNB(double x) { return x - state.TP * std::floor(x / state.TP); }

double FND(double x) { return std::trunc(10 * x + 0.5) / 10; }

double CosFromSin(double s) {
  const double c2 = 1 - s * s;
  return c2 > 0 ? std::sqrt(c2) : 0;
}
