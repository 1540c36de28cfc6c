#include "core/dms.h"

#include <cmath>

double DmsToRadians(double degrees, double minutes, double seconds, char hemisphere, char negativeLetter) {
  const double angle = (degrees + minutes / 60 + seconds / 3600) * (M_PI / 180);
  const bool negative = hemisphere == negativeLetter || hemisphere == negativeLetter + ('a' - 'A');
  return negative ? -angle : angle;
}
