#pragma once
// The rows of tests/astro/precise_reference.txt: positions from JPL's DE405
// ephemeris with every reduction by Skyfield, made once by
// tools/make_precise_reference.py.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// The Moon and the Sun for one station at one moment ("named", "e2e", "spread").
struct PreciseRow {
  std::string kind;
  double lat, lon, height;
  int year, month, day, hour, minute, second;
  double az, el, rangeKm, rate, lha, dec, sunAz, sunEl;
};

// A fixed source of the source list from its catalogue place ("source").
struct SourceRow {
  int source;
  double ra2000, dec2000, lat, lon;
  int year, month, day, hour, minute, second;
  double az, el, lha, dec;
};

inline std::vector<std::string> PreciseReferenceLines(const std::string& kind) {
  std::ifstream in(std::filesystem::path(SELV_SOURCE_DIR) / "tests/astro/precise_reference.txt");
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(in, line))
    if (line.rfind(kind + " ", 0) == 0) lines.push_back(line.substr(kind.size()));
  return lines;
}

inline std::vector<PreciseRow> PreciseRows(const std::string& kind) {
  std::vector<PreciseRow> rows;
  for (const std::string& line : PreciseReferenceLines(kind)) {
    std::istringstream f(line);
    PreciseRow r;
    r.kind = kind;
    f >> r.lat >> r.lon >> r.height >> r.year >> r.month >> r.day >> r.hour >> r.minute >> r.second >> r.az >> r.el >>
        r.rangeKm >> r.rate >> r.lha >> r.dec >> r.sunAz >> r.sunEl;
    if (f) rows.push_back(r);
  }
  return rows;
}

inline std::vector<SourceRow> SourceRows() {
  std::vector<SourceRow> rows;
  for (const std::string& line : PreciseReferenceLines("source")) {
    std::istringstream f(line);
    SourceRow r;
    f >> r.source >> r.ra2000 >> r.dec2000 >> r.lat >> r.lon >> r.year >> r.month >> r.day >> r.hour >> r.minute >>
        r.second >> r.az >> r.el >> r.lha >> r.dec;
    if (f) rows.push_back(r);
  }
  return rows;
}
