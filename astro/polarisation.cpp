#include "astro/polarisation.h"

#include <cmath>

#include "astro/angles.h"
#include "shared/state.h"

void Polarisation_offset() {
  auto& s = state;
  s.SI = std::sin(s.LH) * std::cos(s.DC) * std::cos(s.N);
  s.CO = std::sin(s.N) - std::sin(s.DC) * std::sin(s.EL);
  ARC_TAN_Routine();
  s.PO = s.TH;
}

double Polarisation_Display(double po) {
  double deg = FNA(po);
  if (deg < 0) deg = deg + 360;
  // A plane of linear polarisation repeats every half turn.
  if (deg > 90 && deg <= 270) deg = deg - 180;
  if (deg > 270 && deg <= 360) deg = deg - 360;
  return deg;
}
