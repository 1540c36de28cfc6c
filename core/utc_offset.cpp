#include "core/utc_offset.h"

#include <cmath>
#include <cstdlib>

#include "console/format.h"

namespace {
constexpr double kWestmost = -12, kEastmost = 14;
constexpr double kStepsPerHour = 4;
}  // namespace

bool ParseUtcOffset(std::string_view text, double& hours) {
  const size_t a = text.find_first_not_of(' ');
  if (a == std::string_view::npos) return false;
  const std::string t(text.substr(a, text.find_last_not_of(' ') - a + 1));
  if (t.find_first_not_of("+-.0123456789") != std::string::npos) return false;
  char* end = nullptr;
  const double v = std::strtod(t.c_str(), &end);
  if (end != t.c_str() + t.size() || !std::isfinite(v)) return false;
  if (v < kWestmost || v > kEastmost) return false;
  const double steps = v * kStepsPerHour;
  if (std::fabs(steps - std::round(steps)) > 1e-9) return false;
  hours = std::round(steps) / kStepsPerHour;
  return true;
}

std::string UtcOffsetText(double hours) {
  const double tenths = hours * 10;
  const bool oneDecimal = std::fabs(tenths - std::round(tenths)) < 1e-9;
  return FmtReal(hours, 0, oneDecimal ? 1 : 2);
}
