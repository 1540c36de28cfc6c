#include "console/format.h"

#include <cmath>
#include <cstdio>

std::string FmtReal(double value, int width, int decimals) {
  if (!std::isfinite(value)) value = 0;
  if (decimals < 0) decimals = 0;
  if (width < 0) width = 0;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%*.*f", width > 40 ? 40 : width, decimals > 15 ? 15 : decimals, value);
  return buf;
}

std::string FmtInt(long value, int width) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%*ld", width > 20 ? 20 : width, value);
  return buf;
}

std::string FmtZero(long value, int digits) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%0*ld", digits > 20 ? 20 : digits, value);
  return buf;
}
