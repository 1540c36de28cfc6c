#include "locations/locator_place.h"

#include <cmath>

Dms DmsOfDegrees(double degrees, char positive, char negative) {
  const long total = std::lround(std::fabs(degrees) * 3600);
  return {static_cast<int16_t>(total / 3600), static_cast<int16_t>(total / 60 % 60), static_cast<int16_t>(total % 60),
          degrees < 0 ? negative : positive};
}

std::optional<std::string> FullGrid(std::string_view typed) {
  const std::string raised = RaiseGrid(typed);
  if (raised.size() < 2 || raised.size() > 6 || !GridFirstCheck(raised)) return std::nullopt;
  const std::string full = CompleteGrid(raised);
  if (full.empty() || !GridFullCheck(full)) return std::nullopt;
  return full;
}

std::optional<LocatorPlace> ReadLocator(std::string_view typed) {
  LocatorPlace p;
  if (typed.size() == 8) {
    const std::string raised = RaiseGrid(typed);
    if (!ExtendedGridCheck(raised)) return std::nullopt;
    const GridDegrees c = GridCentreDegrees(raised);
    p.grid = GridDisplayForm(raised) + raised.substr(6);
    p.north = c.north;
    p.east = c.east;
    p.lat = DmsOfDegrees(c.north, 'N', 'S');
    p.lon = DmsOfDegrees(c.east, 'E', 'W');
    return p;
  }
  const auto full = FullGrid(typed);
  if (!full) return std::nullopt;
  const GridPosition g = GridToQTH(*full);
  p.grid = GridDisplayForm(*full);
  p.lat = g.lat;
  p.lon = g.lon;
  auto degrees = [](const Dms& d, char negative) {
    const double v = d.deg + d.min / 60.0 + d.sec / 3600.0;
    return d.hemi == negative ? -v : v;
  };
  p.north = degrees(g.lat, 'S');
  p.east = degrees(g.lon, 'W');
  return p;
}

std::string GridOfPosition(double latDeg, double lonDeg) {
  return QTHToGrid(std::fabs(lonDeg), 0, 0, lonDeg < 0 ? 'W' : 'E', std::fabs(latDeg), 0, 0, latDeg < 0 ? 'S' : 'N');
}
