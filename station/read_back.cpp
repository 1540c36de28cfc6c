#include "station/read_back.h"

#include <charconv>
#include <cmath>

namespace {
bool Degrees(const std::string& text, double& out) {
  size_t from = 0, to = text.size();
  while (from < to && text[from] == ' ') ++from;
  while (to > from && text[to - 1] == ' ') --to;
  const auto [end, err] = std::from_chars(text.data() + from, text.data() + to, out);
  return err == std::errc() && end == text.data() + to && std::isfinite(out) && std::fabs(out) <= 1000;
}
}  // namespace

std::optional<Pointing> ParsePosition(const std::vector<std::string>& lines) {
  Pointing p;
  if (lines.size() != 2 || !Degrees(lines[0], p.az) || !Degrees(lines[1], p.el)) return std::nullopt;
  return p;
}

double PointingApart(const Pointing& a, const Pointing& b) {
  double daz = std::fmod(std::fabs(a.az - b.az), 360.0);
  if (daz > 180) daz = 360 - daz;
  return std::max(daz, std::fabs(a.el - b.el));
}

StallWatch::Change StallWatch::Heard(const StationConfig& cfg, const Pointing& readBack, const Pointing& command,
                                     int64_t clockMicros) {
  const bool far = PointingApart(readBack, command) > 2 * cfg.rotatorTolerance;
  if (!far) {
    farSince_.reset();
    if (!stalled_) return Change::None;
    stalled_ = false;
    return Change::Caught;
  }
  if (!farSince_ || clockMicros < *farSince_) farSince_ = clockMicros;
  if (stalled_ || clockMicros - *farSince_ < std::llround(cfg.rotatorStallSeconds * 1e6)) return Change::None;
  stalled_ = true;
  return Change::Stalled;
}
