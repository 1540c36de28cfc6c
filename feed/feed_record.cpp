#include "feed/feed_record.h"

#include <cmath>
#include <cstdio>
#include <string_view>

#include "console/format.h"
#include "shared/json_text.h"

namespace {

struct NumberKey {
  const char* key;
  std::optional<double> FeedFigures::*field;
  int decimals;
};

constexpr NumberKey kNumbers[] = {
    {"az_deg", &FeedFigures::az, 2},
    {"el_deg", &FeedFigures::el, 2},
    {"dx_az_deg", &FeedFigures::dxAz, 2},
    {"dx_el_deg", &FeedFigures::dxEl, 2},
    {"frequency_hz", &FeedFigures::frequencyHz, 0},
    {"echo_doppler_hz", &FeedFigures::echoDopplerHz, 1},
    {"dx_doppler_hz", &FeedFigures::dxDopplerHz, 1},
    {"spread_hz", &FeedFigures::spreadHz, 1},
    {"dx_spread_hz", &FeedFigures::dxSpreadHz, 1},
    {"echo_delay_s", &FeedFigures::echoDelayS, 3},
    {"dx_delay_s", &FeedFigures::dxDelayS, 3},
    {"degradation_db", &FeedFigures::degradationDb, 2},
};

// A figure that is there and a number (never "nan" in the JSON).
bool Usable(const std::optional<double>& v) { return v && std::isfinite(*v); }

// A text value on one line: line ends would start a false key.
std::string OneLine(std::string_view t) {
  std::string s(t);
  for (char& c : s)
    if (c == '\n' || c == '\r') c = ' ';
  return s;
}

}  // namespace

std::string FeedText(const FeedFigures& f) {
  std::string out;
  out += "utc " + OneLine(f.utc) + "\n";
  out += "target " + OneLine(f.target) + "\n";
  for (const NumberKey& k : kNumbers) {
    out += k.key;
    out += ' ';
    const std::optional<double>& v = f.*k.field;
    if (Usable(v)) {
      AppendFixed(out, *v, k.decimals);
    } else {
      out += '-';
    }
    out += '\n';
  }
  out += f.following ? "following yes\n" : "following no\n";
  return out;
}

std::string FeedJson(const FeedFigures& f) {
  std::string out = "{\"utc\":";
  AppendJsonText(out, f.utc);
  out += ",\"target\":";
  AppendJsonText(out, f.target);
  for (const NumberKey& k : kNumbers) {
    out += ",\"";
    out += k.key;
    out += "\":";
    const std::optional<double>& v = f.*k.field;
    if (Usable(v)) {
      AppendFixed(out, *v, k.decimals);
    } else {
      out += "null";
    }
  }
  out += f.following ? ",\"following\":true}\n" : ",\"following\":false}\n";
  return out;
}

std::string IsoUtcText(int year, int month, int day, int hour, int minute, int second) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02dZ", year, month, day, hour, minute, second);
  return buf;
}
