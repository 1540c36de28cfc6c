// grid and distance: the grid square calculator and the distance and
// bearing between two stations.
#include <cmath>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/common_options.h"
#include "cli/output.h"
#include "cli/provenance.h"
#include "cli/records.h"
#include "cli/station_arg.h"
#include "cli/working_files.h"
#include "shared/state.h"
#include "core/startup.h"
#include "locations/wgs84_geodesic.h"

namespace {

// "40:43:45 N"; a centre on a half second (of an eight-character locator)
// keeps it: "42:19:22.5 N".
std::string DmsText(double degrees, char positive, char negative) {
  const long halves = std::lround(std::fabs(degrees) * 7200);
  const long seconds = halves / 2;
  return std::to_string(seconds / 3600) + ":" + std::to_string(seconds / 60 % 60) + ":" +
         std::to_string(seconds % 60) + (halves % 2 ? ".5 " : " ") + (degrees < 0 ? negative : positive);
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
    const auto p = ReadLocator(inv.operands.front());
    if (!p) return UsageFailure(inv.operands.front() + ": not a Maidenhead locator");
    r = {{"grid", rec::Text(p->grid)},
         {"lat_deg", rec::Degrees(p->north)},
         {"lon_deg", rec::Degrees(p->east)},
         {"lat_dms", rec::Text(DmsText(p->north, 'N', 'S'))},
         {"lon_dms", rec::Text(DmsText(p->east, 'E', 'W'))}};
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
  NamedStation home;
  if (auto f = ReadHome(inv, home)) return f;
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
  Record r = {
      {"home_lat_deg", rec::Degrees(s.N1 * s.RD)},
      {"home_lon_deg", rec::Degrees(s.E1 * s.RD)},
      {"home_grid", rec::Text(StationGrid(home))},
      {"dx_lat_deg", rec::Degrees(s.N2 * s.RD)},
      {"dx_lon_deg", rec::Degrees(s.E2 * s.RD)},
      {"dx_grid", rec::Text(StationGrid(dx.front()))},
      {"distance_km", rec::Kilometres(std::isfinite(path.km) ? path.km : 0)},
      // Below a kilometre the direction means nothing, as on the screen.
      {"bearing_deg", apart ? rec::Degrees(path.azimuth1 * s.RD) : rec::Missing()},
      {"back_bearing_deg", apart ? rec::Degrees(BackBearing(path) * s.RD) : rec::Missing()},
  };
  AddSources(r, home, &dx.front());
  RecordWriter(StandardOutput(), format).Write(r);
  return std::nullopt;
}
