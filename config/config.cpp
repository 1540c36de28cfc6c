#include "config/config.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "core/atomic_file.h"

namespace {

Config& MutableConfig() {
  static Config config;
  return config;
}

std::string& LoadedPath() {
  static std::string path = "SELVCORE.CFG";
  return path;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Every key the program reads from the file, its own here, the station
// control's (station/station_config.cpp) and the operator's sky's
// (horizon/horizon_settings.h); a line with any other key is reported, so
// that a misspelt key does not go unnoticed.
constexpr std::string_view kKnownKeys[] = {
    "unlock", "printer", "ephemeris", "dut1", "planner_min_el",
    "rotator", "rotator_tolerance", "rotator_min_el", "rotator_az_range", "rotator_only_in_receive",
    "rotator_stall_s", "rotator_az_offset", "rotator_el_offset", "rotator_park", "rotator_park_after",
    "rotator_preposition",
    "rig", "rig_frequency", "doppler", "rig_tx_correction", "rig_offset_hz",
    "horizon", "antenna_max_el", "dx_min_el", "refraction", "pressure_hpa", "temperature_c", "humidity_pct",
    "feed_file", "feed_udp",  // the feed's (feed/feed_config.cpp)
};

// Edits (insert, delete, replace, swap two neighbours) that turn a into b.
size_t EditDistance(std::string_view a, std::string_view b) {
  std::vector<std::vector<size_t>> d(a.size() + 1, std::vector<size_t>(b.size() + 1));
  for (size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
  for (size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
  for (size_t i = 1; i <= a.size(); ++i) {
    for (size_t j = 1; j <= b.size(); ++j) {
      d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
        d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
    }
  }
  return d[a.size()][b.size()];
}

bool KnownKey(std::string_view key) {
  return std::find(std::begin(kKnownKeys), std::end(kKnownKeys), key) != std::end(kKnownKeys);
}

// The known key nearest to an unknown one, when it is near enough to be the
// one meant (at most two edits, and fewer than half the key's letters).
std::string_view NearestKey(std::string_view key) {
  std::string_view best;
  size_t bestDistance = 3;
  for (std::string_view known : kKnownKeys) {
    if (key.size() > known.size() + 2 || known.size() > key.size() + 2) continue;  // more than two edits
    const size_t d = EditDistance(key, known);
    if (d < bestDistance && 2 * d < key.size()) {
      best = known;
      bestDistance = d;
    }
  }
  return best;
}

// "unknown key rotater (rotator?)"; a long key is cut so that the report
// keeps to one screen line.
std::string UnknownKey(const std::string& key) {
  constexpr size_t kShown = 24;
  const std::string_view near = NearestKey(key);
  const std::string shown = key.size() > kShown ? key.substr(0, kShown) + "..." : key;
  return "unknown key " + shown + (near.empty() ? std::string() : " (" + std::string(near) + "?)");
}

// Checks a value for the keys the program knows; returns an empty text when it
// is accepted (and applied), otherwise why it is refused.
std::string Apply(Config& config, const std::string& key, const std::string& value) {
  if (key == "unlock") {
    int code = 0;
    const auto [end, err] = std::from_chars(value.data(), value.data() + value.size(), code);
    if (err != std::errc() || end != value.data() + value.size() || code < 0 || code > 32767)
      return "unlock must be a whole number from 0 to 32767";
    config.unlock = code;
  } else if (key == "ephemeris") {
    const std::string model = Lower(value);
    if (model != "classic" && model != "precise") return "ephemeris must be classic or precise";
    config.ephemeris = model == "precise" ? EphemerisKind::Precise : EphemerisKind::Classic;
  } else if (key == "dut1") {
    double seconds = 0;
    const auto [end, err] = std::from_chars(value.data(), value.data() + value.size(), seconds);
    if (err != std::errc() || end != value.data() + value.size() || !(seconds >= -0.9 && seconds <= 0.9))
      return "dut1 must be seconds from -0.9 to 0.9";
    config.dut1 = seconds;
  } else if (key == "printer") {
    if (value.empty()) return "printer needs a file name";
    if (value.front() == '|') return "printer must name a file, not a command";
    config.printer = value;
  } else if (key == "planner_min_el") {
    char* end = nullptr;
    const double degrees = std::strtod(value.c_str(), &end);
    if (value.empty() || end != value.c_str() + value.size() || !(degrees >= 0 && degrees <= 30))
      return "planner_min_el must be a number of degrees from 0 to 30";
    config.planner_min_el = degrees;
  }
  return {};
}

}  // namespace

const Config& AppConfig() { return MutableConfig(); }

std::vector<std::string> LoadConfig(const std::string& path) {
  Config& config = MutableConfig();
  config = Config{};
  LoadedPath() = path;
  std::vector<std::string> reports;
  std::string text;
  if (!ReadWholeFile(path, text)) {  // no file: the defaults
    UseEphemeris(config.ephemeris, config.dut1);
    return reports;
  }

  const std::string name = path.substr(path.find_last_of('/') == std::string::npos
                                           ? 0
                                           : path.find_last_of('/') + 1);
  int number = 0;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    std::string_view line(text.data() + pos, end - pos);
    pos = end + 1;
    ++number;
    if (const size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    line = Trim(line);
    if (line.empty()) continue;

    const std::string where = name + " line " + std::to_string(number) + ": ";
    const size_t eq = line.find('=');
    if (eq == std::string_view::npos || Trim(line.substr(0, eq)).empty()) {
      reports.push_back(where + "not a \"key = value\" line, ignored");
      continue;
    }
    const std::string key = Lower(Trim(line.substr(0, eq)));
    const std::string value(Trim(line.substr(eq + 1)));
    if (!KnownKey(key)) {
      reports.push_back(where + UnknownKey(key) + ", ignored");
      continue;
    }
    if (const std::string why = Apply(config, key, value); !why.empty()) {
      reports.push_back(where + why + ", ignored");
      continue;
    }
    config.values[key] = value;
  }
  UseEphemeris(config.ephemeris, config.dut1);
  return reports;
}

std::string ConfigValue(const std::string& key, const std::string& fallback) {
  const auto& values = AppConfig().values;
  const auto it = values.find(Lower(key));
  return it == values.end() ? fallback : it->second;
}

const std::string& ConfigPath() { return LoadedPath(); }

void PutConfigValue(const std::string& key, const std::string& value) { MutableConfig().values[Lower(key)] = value; }
