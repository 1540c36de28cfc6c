#include "feed/feed_record.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string_view>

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

// Fixed decimals with a dot whatever the locale; "-0.0" is written "0.0".
void AppendNumber(std::string& out, double v, int decimals) {
  char buf[64];
  const auto [end, err] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals);
  std::string_view s = err == std::errc() ? std::string_view(buf, static_cast<size_t>(end - buf)) : "0";
  if (s.front() == '-' && s.find_first_not_of("-0.") == std::string_view::npos) s.remove_prefix(1);
  out.append(s);
}

void AppendJsonText(std::string& out, std::string_view t) {
  out += '"';
  for (char c : t) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (u < 0x20) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04x", u);
      out += buf;
    } else {
      out += c;
    }
  }
  out += '"';
}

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
      AppendNumber(out, *v, k.decimals);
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
      AppendNumber(out, *v, k.decimals);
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
