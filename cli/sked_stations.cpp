#include "cli/sked_stations.h"

#include <cstdio>
#include <string>

#include "cli/common_options.h"
#include "cli/provenance.h"
#include "cli/working_files.h"
#include "core/atomic_file.h"
#include "locations/call_list.h"
#include "shared/state.h"
#include "skeds/station_list.h"

namespace {

std::string Trim(const std::string& s) {
  const size_t a = s.find_first_not_of(" \t");
  if (a == std::string::npos) return {};
  return s.substr(a, s.find_last_not_of(" \t") - a + 1);
}

// The line without its comment: from a "#" that is not followed by a digit
// ("#421" is an entry) to the end, also after a station.
std::string WithoutComment(const std::string& line) {
  for (size_t i = 0; i < line.size(); ++i)
    if (line[i] == '#' && (i + 1 == line.size() || line[i + 1] < '0' || line[i + 1] > '9')) return line.substr(0, i);
  return line;
}


Outcome ReadListFile(const Invocation& inv, const std::string& path, std::vector<SkedStation>& out,
                     Outcome& listFault) {
  std::string bytes;
  if (!ReadWholeFile(path, bytes)) return UsageFailure("--list " + path + ": cannot be read");
  int number = 0, bad = 0;
  for (const std::string& raw : SplitTextLines(bytes)) {
    ++number;
    const std::string line = Trim(WithoutComment(raw));
    if (line.empty()) continue;
    NamedStation st;
    Outcome f = ResolveStation(line, st);
    if (!f && !st.fallback.empty()) {
      if (inv.Has("exact")) {
        f = NotExactFailure(st.fallback + "; --exact takes only the call, locator or position itself");
      } else {
        std::fprintf(stderr, "selvcore: %s:%d: %s\n", path.c_str(), number, st.fallback.c_str());
      }
    }
    if (f) {
      std::fprintf(stderr, "selvcore: %s:%d: %s\n", path.c_str(), number, f->message.c_str());
      if (!listFault) listFault = f;
      ++bad;
      continue;
    }
    out.push_back(SkedStationOf(st));
  }
  if (listFault)
    listFault->message = "--list " + path + ": " + std::to_string(bad) + (bad == 1 ? " line" : " lines") +
                         " named no station and " + (bad == 1 ? "was" : "were") + " left out";
  return std::nullopt;
}

}  // namespace

SkedStation SkedStationOf(const NamedStation& st) {
  SkedStation s;
  s.call = st.call;
  s.location = st.location;
  s.grid = StationGrid(st);
  s.source = st.source;
  s.where = {st.north, st.east, st.heightM};
  s.zoneHours = st.zoneHours;
  return s;
}

Outcome ReadSkedStations(const Invocation& inv, std::vector<SkedStation>& out, Outcome& listFault) {
  std::vector<NamedStation> dx;
  if (auto f = ReadDxStations(inv, dx)) return f;
  for (const NamedStation& st : dx) out.push_back(SkedStationOf(st));
  if (const std::string* path = inv.Value("list"))
    if (auto f = ReadListFile(inv, *path, out, listFault)) return f;
  if (inv.Has("dx") || inv.Has("list")) return std::nullopt;
  if (auto f = LoadStationDatabase()) return f;
  out = DefaultSkedStations(ReadCallListFile(), BandInUseMHz(), state.Members, state.Membership);
  return std::nullopt;
}
