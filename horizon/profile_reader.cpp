#include "horizon/profile_reader.h"

#include <sys/stat.h>

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>

#include "core/atomic_file.h"

namespace {

// Bad lines shown one by one before the rest are only counted.
constexpr int kShownErrors = 10;
// A profile file far larger than 3600 lines of figures and comments is not one.
constexpr long long kMaxFileBytes = 4 << 20;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; }

// The next blank-separated word of the line, or an empty view.
std::string_view NextWord(std::string_view& line) {
  size_t start = 0;
  while (start < line.size() && IsBlank(line[start])) ++start;
  size_t end = start;
  while (end < line.size() && !IsBlank(line[end])) ++end;
  const std::string_view word = line.substr(start, end - start);
  line.remove_prefix(end);
  return word;
}

// A plain decimal number ("+" allowed in front), nothing else.
bool ParseNumber(std::string_view word, double& out) {
  if (word.size() > 1 && word.front() == '+' && word[1] != '-') word.remove_prefix(1);
  double value = 0;
  const auto [end, err] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (err != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) return false;
  out = value;
  return true;
}

// Why a line (comment already cut off, not blank) is not a point; empty when
// it is one.
std::string PointOf(std::string_view line, HorizonPoint& point) {
  const std::string_view az = NextWord(line);
  const std::string_view el = NextWord(line);
  const std::string_view extra = NextWord(line);
  if (el.empty() || !extra.empty() || !ParseNumber(az, point.azimuthDeg) || !ParseNumber(el, point.elevationDeg))
    return "not two numbers (azimuth and elevation in degrees)";
  if (!(point.azimuthDeg >= 0 && point.azimuthDeg <= 360)) return "azimuth must be from 0 to 360 degrees";
  if (!(point.elevationDeg >= -5 && point.elevationDeg <= 90)) return "elevation must be from -5 to 90 degrees";
  return {};
}

std::string LeftOff(const std::string& name) { return name + ": horizon profile left off, the horizon is flat"; }

}  // namespace

ProfileReading ParseHorizonProfile(std::string_view text, const std::string& name) {
  ProfileReading reading;
  std::vector<HorizonPoint> points;
  int bad = 0;
  int number = 0;
  bool tooMany = false;
  while (!text.empty()) {
    const size_t newline = text.find('\n');
    std::string_view line = text.substr(0, newline);
    text.remove_prefix(newline == std::string_view::npos ? text.size() : newline + 1);
    ++number;
    if (const size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    std::string_view rest = line;
    if (NextWord(rest).empty()) continue;  // blank or comment only

    HorizonPoint point;
    std::string why = PointOf(line, point);
    if (why.empty() && static_cast<int>(points.size()) == kMaxHorizonPoints && !tooMany) {
      why = "more than " + std::to_string(kMaxHorizonPoints) + " points";
      tooMany = true;
    } else if (why.empty() && tooMany) {
      continue;  // the one report above says it for every further point
    }
    if (why.empty()) {
      points.push_back(point);
      continue;
    }
    if (++bad <= kShownErrors) reading.errors.push_back(name + " line " + std::to_string(number) + ": " + why);
  }
  if (bad > kShownErrors)
    reading.errors.push_back(name + ": " + std::to_string(bad - kShownErrors) + " more bad lines");
  if (bad == 0 && points.empty()) reading.errors.push_back(name + ": no points (\"AZ EL\" lines)");
  if (!reading.errors.empty()) {
    reading.errors.push_back(LeftOff(name));
    return reading;
  }
  reading.profile.emplace(std::move(points));
  return reading;
}

ProfileReading ReadHorizonProfile(const std::string& path) {
  struct stat st {};
  std::string why;
  if (::stat(path.c_str(), &st) != 0) {
    why = errno == ENOENT ? "not found" : std::strerror(errno);
  } else if (!S_ISREG(st.st_mode)) {
    why = "not a regular file";
  } else if (st.st_size > kMaxFileBytes) {
    why = "too large for a horizon profile";
  }
  std::string text;
  if (why.empty() && !ReadWholeFile(path, text)) why = "cannot be read";
  if (!why.empty()) {
    ProfileReading reading;
    reading.errors.push_back(path + ": " + why);
    reading.errors.push_back(LeftOff(path));
    return reading;
  }
  return ParseHorizonProfile(text, path);
}
