#include "station/station_config.h"

#include <charconv>
#include <cmath>

#include "config/config.h"

namespace {
bool ParseReal(const std::string& text, double& out) {
  double v = 0;
  const auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (err != std::errc() || end != text.data() + text.size() || !std::isfinite(v)) return false;
  out = v;
  return true;
}

struct Choice {
  const char* text;
  int value;
};

bool ParseChoice(const std::string& text, std::initializer_list<Choice> choices, int& out) {
  for (const Choice& c : choices) {
    if (text == c.text) {
      out = c.value;
      return true;
    }
  }
  return false;
}
}  // namespace

StationConfig ReadStationConfig(const ConfigLookup& lookup, std::vector<std::string>& reports) {
  StationConfig cfg;
  auto bad = [&](const char* key, const std::string& value) {
    reports.push_back("SELVCORE.CFG: " + std::string(key) + " = " + value + ": not usable, ignored");
  };
  auto endpoint = [&](const char* key, std::optional<Endpoint>& out) {
    const std::string v = lookup(key);
    if (v.empty() || v == "off") return;
    out = ParseEndpoint(v);
    if (!out) bad(key, v);
  };
  auto real = [&](const char* key, double& out, double lo, double hi) {
    const std::string v = lookup(key);
    if (v.empty()) return;
    double x = 0;
    if (!ParseReal(v, x) || x < lo || x > hi) {
      bad(key, v);
      return;
    }
    out = x;
  };
  auto choice = [&](const char* key, std::initializer_list<Choice> choices, int& out) {
    const std::string v = lookup(key);
    if (v.empty()) return;
    if (!ParseChoice(v, choices, out)) bad(key, v);
  };

  endpoint("rotator", cfg.rotator);
  real("rotator_tolerance", cfg.rotatorTolerance, 0.0, 90.0);
  real("rotator_min_el", cfg.rotatorMinEl, -10.0, 90.0);
  int range = static_cast<int>(cfg.azRange);
  choice("rotator_az_range", {{"0-360", 0}, {"-180-180", 1}}, range);
  cfg.azRange = static_cast<AzimuthRange>(range);
  int receive = cfg.rotatorOnlyInReceive;
  choice("rotator_only_in_receive", {{"yes", 1}, {"no", 0}}, receive);
  cfg.rotatorOnlyInReceive = receive != 0;
  endpoint("rig", cfg.rig);
  real("rig_frequency", cfg.rigFrequency, 0.0, 300e9);
  int mode = static_cast<int>(cfg.doppler);
  choice("doppler", {{"off", 0}, {"own-echo", 1}, {"dx", 2}, {"full", 3}}, mode);
  cfg.doppler = static_cast<DopplerMode>(mode);
  // Without the sked frequency the radio would be tuned to 0 Hz: the rig stays off.
  if (cfg.rig && cfg.rigFrequency <= 0) {
    reports.push_back("SELVCORE.CFG: rig needs rig_frequency (Hz), rig left off");
    cfg.rig.reset();
  }
  return cfg;
}

StationConfig LoadStationConfig(std::vector<std::string>& reports) {
  StationConfig cfg = ReadStationConfig([](const std::string& key) { return ConfigValue(key, ""); }, reports);
  cfg.ephemeris = Ephemeris().Kind();  // the setting, or the command line's --precise / --classic
  return cfg;
}
