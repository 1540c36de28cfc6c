// grid and distance: the grid square calculator and the distance and
// bearing between two stations.
#include <cmath>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/common_options.h"
#include "cli/output.h"
#include "cli/records.h"
#include "cli/station_arg.h"
#include "cli/working_files.h"
#include "core/state.h"
#include "core/startup.h"
#include "locations/wgs84_geodesic.h"

namespace {

double DegreesOf(const Dms& d, char negative) {
  const double v = d.deg + d.min / 60.0 + d.sec / 3600.0;
  return d.hemi == negative ? -v : v;
}

std::string DmsText(const Dms& d) {
  return std::to_string(d.deg) + ":" + std::to_string(d.min) + ":" + std::to_string(d.sec) + " " +
         std::string(1, d.hemi);
}

}  // namespace

Outcome RunGrid(const Invocation& inv) {
  state = SharedState{};
  Set_Values();
  Format format;
  if (auto f = ReadFormat(inv, format)) return f;
  const std::string* to = inv.Value("to-grid");
  if (to && !inv.operands.empty()) return UsageFailure("grid takes a locator or --to-grid, not both");
  Record r;
  if (to) {
    if (to->find(',') == std::string::npos)
      return UsageFailure("--to-grid " + *to + ": not a position LAT,LON in decimal degrees");
    NamedStation st;
    if (auto f = ResolveStation(*to, st)) {
      f->message = "--to-grid " + f->message;
      return f;
    }
    r = {{"grid", rec::Text(*st.grid)},
         {"lat_deg", rec::Degrees(st.north * state.RD)},
         {"lon_deg", rec::Degrees(st.east * state.RD)}};
  } else {
    if (inv.operands.size() != 1) return UsageFailure("grid needs one locator, or --to-grid LAT,LON");
    const auto full = FullGrid(inv.operands.front());
    if (!full) return UsageFailure(inv.operands.front() + ": not a Maidenhead locator");
    const GridPosition p = GridToQTH(*full);
    r = {{"grid", rec::Text(GridDisplayForm(*full))},
         {"lat_deg", rec::Degrees(DegreesOf(p.lat, 'S'))},
         {"lon_deg", rec::Degrees(DegreesOf(p.lon, 'W'))},
         {"lat_dms", rec::Text(DmsText(p.lat))},
         {"lon_dms", rec::Text(DmsText(p.lon))}};
  }
  RecordWriter(StandardOutput(), format).Write(r);
  return std::nullopt;
}

Outcome RunDistance(const Invocation& inv) {
  Format format;
  if (auto f = ReadFormat(inv, format)) return f;
  // The settings are needed only for the home station they name.
  if (inv.Has("home")) {
    state = SharedState{};
    Set_Values();
  } else if (auto f = LoadSettings()) {
    return f;
  }
  if (auto f = ReadHome(inv)) return f;
  std::vector<NamedStation> dx;
  if (auto f = ReadDxStations(inv, dx)) return f;
  if (dx.empty()) return UsageFailure("distance needs --dx STATION");
  UseAsDX(dx.front());
  const auto& s = state;
  // One WGS-84 geodesic gives all three figures: the way back is the reverse
  // of its azimuth at the far end. (The calculator screen's closed formula
  // takes its bearings on a sphere, a quarter of a degree off from the far
  // end of a long path and far more near the antipode.)
  const GeodesicPath path = Wgs84Inverse(s.N1, s.E1, s.N2, s.E2);
  const bool apart = std::isfinite(path.km) && path.km >= 1;
  const Record r = {
      {"home_lat_deg", rec::Degrees(s.N1 * s.RD)},
      {"home_lon_deg", rec::Degrees(s.E1 * s.RD)},
      {"home_grid", rec::Text(GridDisplayForm(GridOfPosition(s.N1 * s.RD, s.E1 * s.RD)))},
      {"dx_lat_deg", rec::Degrees(s.N2 * s.RD)},
      {"dx_lon_deg", rec::Degrees(s.E2 * s.RD)},
      {"dx_grid", rec::Text(GridDisplayForm(GridOfPosition(s.N2 * s.RD, s.E2 * s.RD)))},
      {"distance_km", rec::Kilometres(std::isfinite(path.km) ? path.km : 0)},
      // Below a kilometre the direction means nothing, as on the screen.
      {"bearing_deg", apart ? rec::Degrees(path.azimuth1 * s.RD) : rec::Missing()},
      {"back_bearing_deg", apart ? rec::Degrees(BackBearing(path) * s.RD) : rec::Missing()},
  };
  RecordWriter(StandardOutput(), format).Write(r);
  return std::nullopt;
}
