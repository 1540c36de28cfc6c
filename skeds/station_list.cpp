#include "skeds/station_list.h"

#include <cmath>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>

#include "core/dms.h"
#include "core/station_setup.h"
#include "locations/call_list.h"
#include "locations/locator_place.h"
#include "locations/member_record.h"
#include "shared/state.h"

namespace {

std::string Upper(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

std::string Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return std::string(s);
}

// The frequency of a band field in MHz ("144", "10368", "432 MHz"), or
// nothing when it gives none ("2m", "70 cm").
std::optional<double> FieldMHz(const std::string& field) {
  const std::string t = Trim(field);
  if (t.empty() || !(t[0] >= '0' && t[0] <= '9')) return std::nullopt;
  char* end = nullptr;
  const double mhz = std::strtod(t.c_str(), &end);
  const std::string unit = Upper(Trim(end));
  if (!unit.empty() && unit != "MHZ") return std::nullopt;
  return mhz;
}

// The band of the program's table a frequency belongs to: the one nearest it
// (by ratio), so that 10368 is the 10 GHz band and 145 the 2 m band.
int NearestBandMHz(double mhz) {
  int best = 0;
  double bestGap = 0;
  for (int b = 1; BandMHz(b); ++b) {
    const double gap = std::fabs(std::log(mhz / *BandMHz(b)));
    if (best == 0 || gap < bestGap) {
      best = *BandMHz(b);
      bestGap = gap;
    }
  }
  return best;
}

enum class BandFit { Same, Unknown, Other };

BandFit FitOf(const std::string& field, int bandMHz) {
  const auto mhz = FieldMHz(field);
  if (!mhz || *mhz <= 0) return BandFit::Unknown;
  return NearestBandMHz(*mhz) == bandMHz ? BandFit::Same : BandFit::Other;
}

// A locator's position as the command line's station reader takes it: the
// whole seconds of a six-character square's centre, the centre itself of an
// eight-character one.
Station PlaceOf(const LocatorPlace& p) {
  if (p.grid.size() > 6) return {p.north * state.DR, p.east * state.DR, 0};
  return {DmsToRadians(p.lat.deg, p.lat.min, p.lat.sec, p.lat.hemi, 'S'),
          DmsToRadians(p.lon.deg, p.lon.min, p.lon.sec, p.lon.hemi, 'W'), 0};
}

SkedStation FromCallLine(const CallLine& line) {
  SkedStation st;
  st.call = Upper(Trim(line[CallLine::Call]));
  st.source = "call list";
  const std::string grid = Trim(line[CallLine::Grid]);
  const auto place = ReadLocator(grid);
  if (!place) {
    st.unusable = grid.empty() ? std::string(CallListFileName) + " gives no grid square"
                               : std::string(CallListFileName) + " grid square " + grid + " is not a locator";
    return st;
  }
  st.grid = place->grid;
  st.location = "Grid Square";
  st.where = PlaceOf(*place);
  return st;
}

bool HemisphereIs(char c, char a, char b) { return c == a || c == b || c == a + 32 || c == b + 32; }

// Why a database position cannot be used, or empty.
std::string PositionFault(const Member& m) {
  if (!HemisphereIs(m.DXLAS, 'N', 'S') || !HemisphereIs(m.DXLOS, 'E', 'W'))
    return "no hemisphere letters (N/S, E/W) in its position";
  const double lat = m.DXLAD + m.DXLAM / 60.0 + m.DXLase / 3600.0;
  const double lon = m.DXLOD + m.DXLOM / 60.0 + m.DXLose / 3600.0;
  if (m.DXLAD < 0 || m.DXLAM < 0 || m.DXLase < 0 || m.DXLOD < 0 || m.DXLOM < 0 || m.DXLose < 0 || lat > 90 ||
      lon > 180)
    return "its position lies outside 90 degrees of latitude or 180 of longitude";
  return {};
}

}  // namespace

int BandInUseMHz() {
  if (const auto mhz = BandMHz(state.B)) return *mhz;
  return NearestBandMHz(std::fabs(state.BAND) / 1e6);
}

std::vector<SkedStation> CallListStations(std::string_view text, int bandMHz) {
  // Per call sign, in the order of the file: the line for the band, or
  // failing that one that names no band.
  struct Choice {
    std::string call;
    std::optional<CallLine> same, unknown;
  };
  std::vector<Choice> calls;
  for (const std::string& raw : SplitTextLines(text)) {
    const CallLine line = SplitCallLine(raw);
    const std::string call = Upper(Trim(line[CallLine::Call]));
    if (call.empty() || call == "CALL") continue;
    Choice* c = nullptr;
    for (Choice& k : calls)
      if (k.call == call) c = &k;
    if (!c) c = &calls.emplace_back(Choice{call, std::nullopt, std::nullopt});
    switch (FitOf(line[CallLine::Band], bandMHz)) {
      case BandFit::Same:
        if (!c->same) c->same = line;
        break;
      case BandFit::Unknown:
        if (!c->unknown) c->unknown = line;
        break;
      case BandFit::Other:
        break;
    }
  }
  std::vector<SkedStation> out;
  for (const Choice& c : calls) {
    if (c.same) out.push_back(FromCallLine(*c.same));
    else if (c.unknown) out.push_back(FromCallLine(*c.unknown));
  }
  return out;
}

std::vector<SkedStation> UserDatabaseStations(const MemberArray& members, int membership) {
  std::vector<SkedStation> out;
  const int last = std::min(membership, MaxMembers);
  for (int i = kFirstUserEntry; i <= last; ++i) {
    const Member& m = members[static_cast<size_t>(i)];
    if (IsHeading(m)) continue;
    SkedStation st;
    st.call = Trim(m.DXCALL.str());
    st.location = Trim(m.DXQTH.str());
    st.source = "database #" + std::to_string(i);
    st.unusable = PositionFault(m);
    st.zoneHours = m.DXGMT;
    if (st.Usable()) {
      st.where = {DmsToRadians(m.DXLAD, m.DXLAM, m.DXLase, m.DXLAS, 'S'),
                  DmsToRadians(m.DXLOD, m.DXLOM, m.DXLose, m.DXLOS, 'W'), 0};
      st.grid = GridDisplayForm(QTHToGrid({m.DXLOD, m.DXLOM, m.DXLose, m.DXLOS}, {m.DXLAD, m.DXLAM, m.DXLase, m.DXLAS}));
    }
    if (st.call.empty()) st.call = "#" + std::to_string(i);
    out.push_back(st);
  }
  return out;
}

std::vector<SkedStation> DefaultSkedStations(const std::optional<std::string>& callList, int bandMHz,
                                             const MemberArray& members, int membership) {
  std::vector<SkedStation> out;
  if (callList) out = CallListStations(*callList, bandMHz);
  std::set<std::string> listed;
  for (const SkedStation& st : out) listed.insert(st.call);
  for (SkedStation& st : UserDatabaseStations(members, membership))
    if (!listed.count(Upper(st.call))) out.push_back(std::move(st));
  return out;
}
