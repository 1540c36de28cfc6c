#include "cli/station_arg.h"

#include <cmath>
#include <string_view>
#include <vector>

#include "cli/number_text.h"
#include "cli/working_files.h"
#include "core/station_setup.h"
#include "locations/call_list.h"
#include "locations/member_record.h"
#include "shared/state.h"

namespace {

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string Upper(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

std::string Trim(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return std::string(s);
}

// Two letters and two digits, and at most four characters more: meant as a
// locator (no call sign has that form), so a locator mistyped is refused
// rather than read as a call sign.
bool LooksLikeLocator(std::string_view t) {
  if (t.size() < 4 || t.size() > 8) return false;
  return IsLetter(t[0]) && IsLetter(t[1]) && IsDigit(t[2]) && IsDigit(t[3]);
}

void SetPosition(NamedStation& st, const Dms& lat, const Dms& lon) {
  st.lat = lat;
  st.lon = lon;
  st.north = DmsToRadians(lat.deg, lat.min, lat.sec, lat.hemi, 'S');
  st.east = DmsToRadians(lon.deg, lon.min, lon.sec, lon.hemi, 'W');
}

// A locator that passed its checks, at the centre of its smallest square.
void FromLocator(NamedStation& st, const LocatorPlace& p) {
  if (p.grid.size() <= 6) {
    SetPosition(st, p.lat, p.lon);  // whole seconds, as the grid entry stores them
  } else {
    // The headings show whole seconds; the figures use the centre itself.
    st.lat = p.lat;
    st.lon = p.lon;
    st.north = p.north * state.DR;
    st.east = p.east * state.DR;
  }
  st.grid = p.grid;
}

Outcome Locator(const std::string& text, NamedStation& st) {
  // Pairs only: a half-typed pair is not completed behind the operator's back.
  const auto place = text.size() % 2 ? std::nullopt : ReadLocator(text);
  if (!place) return UsageFailure(text + ": not a Maidenhead locator");
  FromLocator(st, *place);
  st.call = *st.grid;
  st.location = "Grid Square";
  st.source = "locator";
  return std::nullopt;
}

Outcome Position(const std::string& text, NamedStation& st) {
  std::vector<std::string> parts;
  size_t from = 0;
  for (;;) {
    const size_t comma = text.find(',', from);
    parts.push_back(Trim(std::string_view(text).substr(from, comma == std::string::npos ? comma : comma - from)));
    if (comma == std::string::npos) break;
    from = comma + 1;
  }
  const Failure bad = UsageFailure(text + ": not a position LAT,LON[,HEIGHT_M] in decimal degrees");
  if (parts.size() < 2 || parts.size() > 3) return bad;
  const auto lat = ParseDecimal(parts[0]), lon = ParseDecimal(parts[1]);
  if (!lat || !lon) return bad;
  if (std::fabs(*lat) > 90 || std::fabs(*lon) > 180)
    return UsageFailure(text + ": latitude must lie within -90..90 and longitude within -180..180");
  if (parts.size() == 3) {
    const auto h = ParseDecimal(parts[2]);
    if (!h || *h < -500 || *h > 9000) return UsageFailure(text + ": the height must be metres, -500 to 9000");
    st.heightM = *h;
  }
  st.lat = DmsOfDegrees(*lat, 'N', 'S');
  st.lon = DmsOfDegrees(*lon, 'E', 'W');
  // The position as given, not rounded to the seconds the headings show.
  st.north = *lat * state.DR;
  st.east = *lon * state.DR;
  st.grid = GridDisplayForm(GridOfPosition(*lat, *lon));
  st.call = *st.grid;
  st.location = "Position";
  st.source = "position";
  return std::nullopt;
}

void FromMember(const Member& m, NamedStation& st) {
  st.call = m.DXCALL.str();
  st.location = m.DXQTH.str();
  SetPosition(st, {m.DXLAD, m.DXLAM, m.DXLase, m.DXLAS}, {m.DXLOD, m.DXLOM, m.DXLose, m.DXLOS});
  st.zoneHours = m.DXGMT;
}

Outcome Entry(const std::string& text, NamedStation& st) {
  const auto n = ParseWhole(std::string_view(text).substr(1));
  if (!n) return UsageFailure(text + ": not an entry number #N of EME2.DAT");
  if (auto f = LoadStationDatabase()) return f;
  const auto& s = state;
  if (*n < 1 || *n > s.Membership)
    return UsageFailure(text + ": EME2.DAT has entries #1 to #" + std::to_string(s.Membership));
  const Member& m = s.Members[static_cast<size_t>(*n)];
  if (IsHeading(m)) return UsageFailure(text + ": entry " + std::to_string(*n) + " of EME2.DAT is a heading");
  FromMember(m, st);
  st.source = "database " + text;
  return std::nullopt;
}

// The station list first: a line with the call sign and a grid square.
Outcome FromCallList(const std::string& text, const std::string& call, NamedStation& st, bool& found,
                     bool& haveList) {
  found = false;
  const auto bytes = ReadCallListFile();
  haveList = bytes.has_value();
  if (!bytes) return std::nullopt;
  for (const std::string& raw : SplitTextLines(*bytes)) {
    const CallLine line = SplitCallLine(raw);
    if (Upper(line[CallLine::Call]) != call) continue;
    const auto place = ReadLocator(line[CallLine::Grid]);
    if (!place) return UsageFailure(text + ": EMEDUBUS.TXT gives no usable grid square for it");
    FromLocator(st, *place);
    st.call = call;
    st.location = "Grid Square";
    st.fromCallList = true;
    st.source = "call list";
    found = true;
    return std::nullopt;
  }
  return std::nullopt;
}

// Then the station database: the longest call sign or prefix the text starts
// with. Anything shorter than the whole call is a fallback, and says so.
Outcome FromDatabase(const std::string& text, const std::string& call, bool haveList, NamedStation& st) {
  if (auto f = LoadStationDatabase()) return f;
  const auto& s = state;
  int best = 0;
  size_t bestLength = 0;
  for (int i = 1; i <= s.Membership; ++i) {
    const Member& m = s.Members[static_cast<size_t>(i)];
    if (IsHeading(m)) continue;
    const std::string prefix = Upper(m.DXCALL.str());
    if (prefix.empty() || prefix.size() <= bestLength || call.rfind(prefix, 0) != 0) continue;
    best = i;
    bestLength = prefix.size();
  }
  if (best == 0) return UsageFailure(text + ": unknown station (not a locator, position, #N, or a call sign of "
                                            "EMEDUBUS.TXT or EME2.DAT)");
  FromMember(s.Members[static_cast<size_t>(best)], st);
  const std::string entry = "#" + std::to_string(best);
  if (bestLength == call.size()) {
    st.source = "database " + entry;
    return std::nullopt;
  }
  st.source = "country prefix";
  st.fallback = text + (haveList ? ": not in " : ": no ") + std::string(CallListFileName) + "; country entry " + entry +
                " " + st.location + " (" + st.call + ") at " + GridDisplayForm(QTHToGrid(st.lon, st.lat));
  return std::nullopt;
}

}  // namespace

Outcome ResolveStation(const std::string& given, NamedStation& out) {
  NamedStation st;
  const std::string text = Trim(given);
  st.label = text;
  Outcome result;
  if (text.empty()) {
    result = UsageFailure("an empty station name");
  } else if (text.front() == '#') {
    result = Entry(text, st);
  } else if (text.find(',') != std::string::npos) {
    result = Position(text, st);
  } else if (LooksLikeLocator(text)) {
    result = Locator(text, st);
  } else {
    const std::string call = Upper(text);
    bool found = false, haveList = false;
    result = FromCallList(text, call, st, found, haveList);
    if (!result && !found) result = FromDatabase(text, call, haveList, st);
  }
  if (!result) out = st;
  return result;
}

NamedStation SettingsHome() {
  const auto& s = state;
  NamedStation st;
  st.call = s.CALL.str();
  st.location = s.QTH.str();
  st.label = st.call;
  st.lat = {s.LAD, s.LAM, s.Lase, s.LAS};
  st.lon = {s.LOD, s.LOM, s.Lose, s.LOS};
  st.north = s.N1;
  st.east = s.E1;
  st.heightM = s.HMHeight;
  if (!s.InvalidHMTime) st.zoneHours = s.GMT;
  st.grid = GridDisplayForm(QTHToGrid(st.lon, st.lat));
  st.source = "settings";
  return st;
}

void UseAsHome(const NamedStation& st) {
  auto& s = state;
  s.CALL = st.call;
  s.QTH = st.location;
  s.LAD = st.lat.deg, s.LAM = st.lat.min, s.Lase = st.lat.sec, s.LAS = st.lat.hemi;
  s.LOD = st.lon.deg, s.LOM = st.lon.min, s.Lose = st.lon.sec, s.LOS = st.lon.hemi;
  s.N1 = st.north;
  s.E1 = st.east;
  s.HMHeight = st.heightM;
  s.N = s.N1, s.E = s.E1;
  s.InvalidHMTime = !st.zoneHours;
  if (st.zoneHours) s.GMT = s.TempGMT = *st.zoneHours;
}

void UseAsDX(const NamedStation& st) {
  auto& s = state;
  s.DXCALL = st.call;
  s.DXQTH = st.location;
  s.DXLAD = st.lat.deg, s.DXLAM = st.lat.min, s.DXLase = st.lat.sec, s.DXLAS = st.lat.hemi;
  s.DXLOD = st.lon.deg, s.DXLOM = st.lon.min, s.DXLose = st.lon.sec, s.DXLOS = st.lon.hemi;
  s.N2 = st.north;
  s.E2 = st.east;
  s.DXHeight = st.heightM;
  s.DXSelected = 1;
  s.InvalidDXTime = !st.zoneHours;
  s.DXGMT = st.zoneHours.value_or(0);
  s.DXGrid = st.grid.value_or("");
  s.LocationSelected = st.fromCallList;
  s.DataCallSign = st.fromCallList ? st.call : "";
}
