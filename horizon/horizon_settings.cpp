#include "horizon/horizon_settings.h"

#include <cctype>
#include <charconv>
#include <cmath>

#include "config/config.h"

namespace {

bool ParseDegrees(std::string_view text, double lo, double hi, double& out) {
  if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
  double v = 0;
  const auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (err != std::errc() || end != text.data() + text.size() || !std::isfinite(v) || v < lo || v > hi) return false;
  out = v;
  return true;
}

// A file named by a setting stays in the working directory: a plain name.
bool IsPlainFileName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
         name.find('\0') == std::string_view::npos;
}

struct NumberKey {
  const char* key;
  double HorizonSettings::*field;
  double SurfaceWeather::*weatherField;
  double lo, hi;
  const char* why;
};

// The number settings, their ranges and what is said of a refused value.
constexpr NumberKey kNumbers[] = {
    {"antenna_max_el", &HorizonSettings::antennaMaxEl, nullptr, 0, 90,
     "antenna_max_el must be a number of degrees from 0 to 90"},
    {"dx_min_el", &HorizonSettings::dxMinEl, nullptr, 0, 30, "dx_min_el must be a number of degrees from 0 to 30"},
    {"pressure_hpa", nullptr, &SurfaceWeather::pressureHpa, 300, 1100,
     "pressure_hpa must be the air pressure in hPa from 300 to 1100"},
    // Warmer and more humid air than this bends a ray at the horizon round
    // the Earth (ducting): no elevation means anything there.
    {"temperature_c", nullptr, &SurfaceWeather::temperatureC, -40, 45,
     "temperature_c must be degrees Celsius from -40 to 45"},
    {"humidity_pct", nullptr, &SurfaceWeather::humidityPct, 0, 100,
     "humidity_pct must be the relative humidity in percent from 0 to 100"},
};

}  // namespace

std::string ApplyHorizonSetting(HorizonSettings& settings, std::string_view key, std::string_view value) {
  if (key == "horizon") {
    if (!IsPlainFileName(value)) return "horizon must name a file in the working directory";
    settings.horizonFile = value;
    return {};
  }
  if (key == "refraction") {
    std::string word(value);
    for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (word != "on" && word != "off") return "refraction must be on or off";
    settings.refraction = word == "on";
    return {};
  }
  for (const NumberKey& n : kNumbers) {
    if (key != n.key) continue;
    double& field = n.field ? settings.*n.field : settings.weather.*n.weatherField;
    if (!ParseDegrees(value, n.lo, n.hi, field)) return n.why;
    return {};
  }
  return "unknown key " + std::string(key);
}

HorizonSettings ReadHorizonSettings(const HorizonLookup& lookup, std::vector<std::string>& reports) {
  HorizonSettings settings;
  for (const char* key : kHorizonKeys) {
    const std::string value = lookup(key);
    if (value.empty()) continue;
    if (const std::string why = ApplyHorizonSetting(settings, key, value); !why.empty())
      reports.push_back("SELVCORE.CFG: " + std::string(key) + " = " + value + ": " + why + ", default kept");
  }
  return settings;
}

HorizonSettings LoadHorizonSettings(std::vector<std::string>& reports) {
  return ReadHorizonSettings([](const std::string& key) { return ConfigValue(key, ""); }, reports);
}
