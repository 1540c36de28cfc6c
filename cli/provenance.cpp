#include "cli/provenance.h"

#include "astro/ephemeris_model.h"
#include "shared/state.h"

namespace {

struct StationNames {
  std::string_view call, grid, lat, lon, source;
};

constexpr StationNames kHome = {"home_call", "home_grid", "home_lat_deg", "home_lon_deg", "home_source"};
constexpr StationNames kDx = {"dx_call", "dx_grid", "dx_lat_deg", "dx_lon_deg", "dx_source"};

void AddStation(Record& r, const StationNames& n, const NamedStation* st) {
  auto text = [&](const std::string& v) { return st ? rec::Text(v) : rec::Missing(); };
  r.push_back({n.call, text(st ? st->call : "")});
  r.push_back({n.grid, text(st ? StationGrid(*st) : "")});
  r.push_back({n.lat, st ? rec::Degrees(st->north * state.RD) : rec::Missing()});
  r.push_back({n.lon, st ? rec::Degrees(st->east * state.RD) : rec::Missing()});
  r.push_back({n.source, text(st ? st->source : "")});
}

}  // namespace

std::string StationGrid(const NamedStation& st) {
  // A station of the database has no grid of its own: the square its
  // degrees, minutes and seconds lie in (an edge belongs to the square
  // beginning there, which the same position in radians can miss).
  return st.grid ? *st.grid : GridDisplayForm(QTHToGrid(st.lon, st.lat));
}

std::string_view ModelName() { return Ephemeris().Kind() == EphemerisKind::Precise ? "precise" : "classic"; }

std::string ModelComment() { return "# model: " + std::string(ModelName()); }

void AddSources(Record& r, const NamedStation& home, const NamedStation* dx) {
  r.push_back({kHome.source, rec::Text(home.source)});
  r.push_back({kDx.source, dx ? rec::Text(dx->source) : rec::Missing()});
}

void AddModel(Record& r) { r.push_back({"model", rec::Text(ModelName())}); }

void AddStations(Record& r, const NamedStation& home, const NamedStation* dx) {
  AddStation(r, kHome, &home);
  AddStation(r, kDx, dx);
}
