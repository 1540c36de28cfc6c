#include "cli/number_text.h"

#include <charconv>
#include <cmath>

#include "console/format.h"

std::optional<double> ParseDecimal(std::string_view text) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  double v = 0;
  const auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), v, std::chars_format::fixed);
  if (text.empty() || err != std::errc() || end != text.data() + text.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::optional<long> ParseWhole(std::string_view text) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  long v = 0;
  const auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (text.empty() || err != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return v;
}

void AppendFixed(std::string& out, double v, int decimals) {
  const size_t start = out.size();
  AppendReal(out, v, decimals);
  const std::string_view s = std::string_view(out).substr(start);
  if (s.front() == '-' && s.find_first_not_of("-0.") == std::string_view::npos) out.erase(start, 1);
}
