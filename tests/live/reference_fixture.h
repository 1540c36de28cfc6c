#pragma once
// The astronomy engineer's table of Moon and Sun positions from a precise
// ephemeris (tests/astro/reference_ephem.txt).
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

struct ReferenceRow {
  std::string kind;  // any, rise, set, transit
  double lat, lon;   // degrees, east positive
  int year, month, day, hour, minute, second;
  double moonRa, moonDec, moonAz, moonEl, moonDist, moonRate;
  double sunRa, sunDec, sunAz, sunEl;
  double gst;  // hours
};

inline std::vector<ReferenceRow> LoadReferenceRows() {
  std::ifstream in(std::filesystem::path(SELV_SOURCE_DIR) / "tests/astro/reference_ephem.txt");
  std::vector<ReferenceRow> rows;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream f(line);
    ReferenceRow r;
    f >> r.kind >> r.lat >> r.lon >> r.year >> r.month >> r.day >> r.hour >> r.minute >> r.second >> r.moonRa >>
        r.moonDec >> r.moonAz >> r.moonEl >> r.moonDist >> r.moonRate >> r.sunRa >> r.sunDec >> r.sunAz >> r.sunEl >>
        r.gst;
    if (f) rows.push_back(r);
  }
  return rows;
}

// a - b for angles in degrees, folded into [-180, 180).
inline double AngleDiff(double a, double b) {
  double d = std::fmod(a - b, 360.0);
  if (d < -180) d += 360;
  if (d >= 180) d -= 360;
  return d;
}
