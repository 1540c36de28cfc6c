#include "live/position_texts.h"

#include <cmath>

#include "console/format.h"

namespace {
std::string ThreeWholeDigits(double az) {
  std::string prefix;
  if (az < 10) {
    prefix = "00";
  } else if (az < 100) {
    prefix = "0";
  }
  return prefix + FmtReal(az, 3, 2);
}

std::string TwoWholeDigits(double el) {
  std::string prefix;
  if (el > -10 && el < 0) {
    prefix = "-0";
  } else if (el <= -10) {
    prefix = "-";
  } else if (el > 0 && el < 10) {
    prefix = "0";
  }
  return prefix + FmtReal(std::fabs(el), 3, 2);
}
}  // namespace

std::string SourceRowNumbers(double az0, double el0) {
  return ThreeWholeDigits(az0) + (el0 > 0 ? "   " : "  ") + TwoWholeDigits(el0);
}

std::string Azimuth6(double a) {
  std::string s = FmtReal(a, 3, 2);
  if (a < 10) {
    s = "  " + s;
  } else if (a < 100) {
    s = " " + s;
  }
  return s;
}

std::string OffsetEntryText(double az, double el, double po) {
  std::string b = FmtReal(el, 6, 2);
  if (el < 0) b = " " + b;
  if (el == 0) b = ("  " + b).substr(0, 7);  // the field holds seven characters
  const std::string separator = el > 0 ? "   " : "  ";
  const std::string offset = el > 0 ? FmtReal(po, 3, 0) : "---";
  return Azimuth6(az) + separator + b + "  " + offset;
}
