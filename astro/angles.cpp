#include "astro/angles.h"

#include <cmath>

#include "astro/classic_state.h"
#include "shared/state.h"

namespace k = astro_constants;

void ARC_TAN_Routine(ClassicState& c) {
  if (c.SI == 0 && c.CO == 0) c.SI = 0.00001;
  const double a = std::fabs(c.SI);
  const double b = std::fabs(c.CO);
  if (a > b)
    c.TH = k::PT - std::atan(b / a);
  else
    c.TH = std::atan(a / b);
  if (c.CO < 0) c.TH = 3.14159265359 - c.TH;
  if (c.SI < 0) c.TH = -c.TH;
}

double TAN(double x) { return std::sin(x) / std::cos(x); }

double FNA(double x) { return std::trunc(100 * state.RD * x + 0.5) / 100; }

double FNB(double x) { return x - k::TP * std::floor(x / k::TP); }

double FND(double x) { return std::trunc(10 * x + 0.5) / 10; }

double CosFromSin(double s) {
  const double c2 = 1 - s * s;
  return c2 > 0 ? std::sqrt(c2) : 0;
}
