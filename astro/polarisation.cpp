#include "astro/polarisation.h"

#include <cmath>

#include "astro/angles.h"
#include "astro/classic_state.h"

void Polarisation_offset(ClassicState& c) {
  c.SI = std::sin(c.LH) * std::cos(c.DC) * std::cos(c.N);
  c.CO = std::sin(c.N) - std::sin(c.DC) * std::sin(c.EL);
  ARC_TAN_Routine(c);
  c.PO = c.TH;
}

double Polarisation_Display(double po) {
  double deg = FNA(po);
  if (deg < 0) deg = deg + 360;
  // A plane of linear polarisation repeats every half turn.
  if (deg > 90 && deg <= 270) deg = deg - 180;
  if (deg > 270 && deg <= 360) deg = deg - 360;
  return deg;
}
