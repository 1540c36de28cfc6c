#include "performance/field_text.h"

#include <cmath>

#include "console/format.h"

std::string Placeholder(int decimals) {
  std::string s = "--";
  if (decimals > 0) s += "." + std::string(static_cast<size_t>(decimals), '-');
  return s;
}

std::string FieldText(std::optional<double> value, int width, int decimals, int room) {
  const auto fits = [room](const std::string& s) { return static_cast<int>(s.size()) <= room; };
  if (!value || !std::isfinite(*value)) {
    const std::string p = Placeholder(decimals);
    return fits(p) ? p : std::string(static_cast<size_t>(room < 0 ? 0 : room), '-');
  }
  for (int d = decimals; d >= 0; --d) {
    std::string s = FmtReal(*value, width, d);
    if (fits(s)) return s;
  }
  return FieldText(std::nullopt, width, 0, room);
}
