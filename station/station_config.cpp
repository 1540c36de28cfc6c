#include "station/station_config.h"

#include <charconv>
#include <cmath>
#include <sstream>

#include "config/config.h"
#include "horizon/current_sky.h"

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

// "AZ EL": two numbers of degrees apart by blanks.
std::optional<ParkPosition> ParsePark(const std::string& text) {
  std::istringstream in(text);
  std::string az, el, more;
  in >> az >> el >> more;
  ParkPosition p;
  if (el.empty() || !more.empty() || !ParseReal(az, p.az) || !ParseReal(el, p.el)) return std::nullopt;
  if (p.az < 0 || p.az > 360 || p.el < 0 || p.el > 90) return std::nullopt;
  return p;
}
}  // namespace

std::optional<AzimuthRange> ParseAzimuthRange(const std::string& text) {
  // The first number may carry its own minus; the dash after it parts the two.
  const char* first = text.data();
  const char* last = text.data() + text.size();
  AzimuthRange r;
  auto [mid, err] = std::from_chars(first, last, r.lo);
  if (err != std::errc() || mid == last || *mid != '-') return std::nullopt;
  const auto [end, err2] = std::from_chars(mid + 1, last, r.hi);
  if (err2 != std::errc() || end != last || !std::isfinite(r.lo) || !std::isfinite(r.hi)) return std::nullopt;
  const double span = r.hi - r.lo;
  if (r.lo < -360 || r.hi > 720 || span < 360 || span > 720) return std::nullopt;
  return r;
}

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
  if (const std::string v = lookup("rotator_az_range"); !v.empty()) {
    if (const auto range = ParseAzimuthRange(v)) {
      cfg.azRange = *range;
    } else {
      bad("rotator_az_range", v);
    }
  }
  int receive = cfg.rotatorOnlyInReceive;
  choice("rotator_only_in_receive", {{"yes", 1}, {"no", 0}}, receive);
  cfg.rotatorOnlyInReceive = receive != 0;
  real("rotator_stall_s", cfg.rotatorStallSeconds, 1.0, 3600.0);
  real("rotator_az_offset", cfg.rotatorAzOffset, -30.0, 30.0);
  real("rotator_el_offset", cfg.rotatorElOffset, -30.0, 30.0);
  if (const std::string v = lookup("rotator_park"); !v.empty() && v != "off") {
    cfg.park = ParsePark(v);
    if (!cfg.park) bad("rotator_park", v);
  }
  real("rotator_park_after", cfg.parkAfterMinutes, 0.0, 1440.0);
  real("rotator_preposition", cfg.prepositionMinutes, 0.0, 120.0);

  endpoint("rig", cfg.rig);
  real("rig_frequency", cfg.rigFrequency, 0.0, 300e9);
  int mode = static_cast<int>(cfg.doppler);
  choice("doppler", {{"off", 0}, {"own-echo", 1}, {"dx", 2}, {"full", 3}}, mode);
  cfg.doppler = static_cast<DopplerMode>(mode);
  int tx = static_cast<int>(cfg.txCorrection);
  choice("rig_tx_correction", {{"period-start", 0}, {"mid-period", 1}}, tx);
  cfg.txCorrection = static_cast<TxCorrection>(tx);
  real("rig_offset_hz", cfg.rigOffsetHz, -300e9, 300e9);
  // Without the sked frequency the radio would be tuned to 0 Hz: the rig stays off.
  if (cfg.rig && cfg.rigFrequency <= 0) {
    reports.push_back("SELVCORE.CFG: rig needs rig_frequency (Hz), rig left off");
    cfg.rig.reset();
  }
  // Nor may the offset take the radio to 0 Hz or below.
  if (cfg.rigFrequency > 0 && cfg.rigFrequency - cfg.rigOffsetHz < 1) {
    bad("rig_offset_hz", lookup("rig_offset_hz"));
    cfg.rigOffsetHz = 0;
  }
  return cfg;
}

StationConfig LoadStationConfig(std::vector<std::string>& reports) {
  StationConfig cfg = ReadStationConfig([](const std::string& key) { return ConfigValue(key, ""); }, reports);
  cfg.ephemeris = Ephemeris().Kind();  // the setting, or the command line's --precise / --classic
  cfg.sky = *CurrentOperatorSky();     // what is wrong with it was told at start with the rest
  return cfg;
}
