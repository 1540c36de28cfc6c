#pragma once
// The operator's sky in SELVCORE.CFG: a horizon profile file, the antenna's
// elevation limit, the elevation the DX station needs, and radio refraction
// with the weather it is worked out for. The defaults change nothing: no
// profile, no limits, an airless sky.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "astro/refraction.h"

struct HorizonSettings {
  std::string horizonFile;   // profile file in the working directory; empty: none
  double antennaMaxEl = 90;  // degrees, 0 to 90: the highest the antenna reaches
  double dxMinEl = 0;        // degrees, 0 to 30: the elevation the DX station needs
  bool refraction = false;   // apparent (refracted) home elevations
  SurfaceWeather weather;    // pressure_hpa, temperature_c, humidity_pct
};

// The keys, in lower case, for a reader of SELVCORE.CFG that tells unknown
// keys from these.
inline constexpr const char* kHorizonKeys[] = {"horizon",      "antenna_max_el", "dx_min_el",   "refraction",
                                               "pressure_hpa", "temperature_c",  "humidity_pct"};

// Puts one setting (key in lower case) in force. Empty when accepted; otherwise
// why the value is refused, and the setting is left as it was. A key that is
// not one of these is refused too.
std::string ApplyHorizonSetting(HorizonSettings& settings, std::string_view key, std::string_view value);

// Reads the settings through the lookup (key -> value, empty when absent).
// Every value refused is reported in one line and its default kept.
using HorizonLookup = std::function<std::string(const std::string& key)>;
HorizonSettings ReadHorizonSettings(const HorizonLookup& lookup, std::vector<std::string>& reports);

// The settings of the loaded SELVCORE.CFG.
HorizonSettings LoadHorizonSettings(std::vector<std::string>& reports);
