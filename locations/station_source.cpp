/*
 * Turns the station text into numbered member records, one line at a time. ParseStationSource cuts
 * off the comment, has Split break the rest at the bars, and checks the five fields before the
 * record is stored. The first bad line stops the run with a message, leaving members and
 * membership with the stations read before it.
 */
#include "locations/station_source.h"

#include <charconv>
#include <sstream>
#include <vector>

namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// Adjacent separators give an empty piece, so a|b||c| yields five fields with the third and fifth
// empty. The pieces are views into s and are valid only as long as its text.
std::vector<std::string_view> Split(std::string_view s, char sep) {
  std::vector<std::string_view> out;
  for (;;) {
    const size_t p = s.find(sep);
    out.push_back(Trim(s.substr(0, p)));
    if (p == std::string_view::npos) return out;
    s.remove_prefix(p + 1);
  }
}

// The number must use up the whole piece: 07 gives 7, while 7x, an empty piece or 40000, too large
// for int16_t, fails.
bool ToInt(std::string_view s, int16_t& v) {
  const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  return r.ec == std::errc{} && r.ptr == s.data() + s.size();
}

// "dd mm ss X" with X one of the two letters.
bool ToAngle(std::string_view s, int16_t& d, int16_t& m, int16_t& sec, char& hemi, const char* letters, int maxDeg) {
  std::vector<std::string_view> parts;
  for (auto p : Split(s, ' '))
    if (!p.empty()) parts.push_back(p);
  if (parts.size() != 4 || parts[3].size() != 1) return false;
  hemi = parts[3][0];
  if (hemi != letters[0] && hemi != letters[1]) return false;
  return ToInt(parts[0], d) && ToInt(parts[1], m) && ToInt(parts[2], sec) && d >= 0 && d <= maxDeg && m >= 0 &&
         m < 60 && sec >= 0 && sec < 60;
}

}  // namespace

bool ParseStationSource(std::string_view text, MemberArray& members, int16_t& membership, std::string& error) {
  membership = 0;
  members[0] = Member{};
  int lineNo = 0;
  while (!text.empty()) {
    const size_t nl = text.find('\n');
    std::string_view line = text.substr(0, nl);
    text.remove_prefix(nl == std::string_view::npos ? text.size() : nl + 1);
    ++lineNo;
    line = Trim(line.substr(0, line.find('#')));
    if (line.empty()) continue;
    const auto bad = [&](const char* why) {
      std::ostringstream msg;
      msg << "line " << lineNo << ": " << why;
      error = msg.str();
      return false;
    };
    const auto f = Split(line, '|');
    if (f.size() != 5) return bad("five fields separated by | expected");
    if (f[0].empty() || f[0].size() > 8) return bad("call sign of 1 to 8 characters expected");
    if (f[1].size() > 15) return bad("location longer than 15 characters");
    // Tested before the increment below, so station number MaxMembers is still accepted and the
    // next one is refused.
    if (membership >= MaxMembers) return bad("more stations than the database holds");
    Member m;
    m.RecKind = Active;
    m.DXCALL = f[0];
    m.DXQTH = f[1];
    std::string utc(f[2]);
    size_t used = 0;
    try {
      m.DXGMT = std::stod(utc, &used);
    } catch (...) {
      used = 0;
    }
    // stod stops at the first character it cannot use: 5.5x leaves used at 3 against a size of 4.
    // An empty field throws, and its size is 0 as well, so the test for 0 is what refuses it.
    if (used == 0 || used != utc.size() || m.DXGMT < -24 || m.DXGMT > 24) return bad("UTC offset expected");
    if (!ToAngle(f[3], m.DXLAD, m.DXLAM, m.DXLase, m.DXLAS, "NS", 90)) return bad("latitude dd mm ss N/S expected");
    if (!ToAngle(f[4], m.DXLOD, m.DXLOM, m.DXLose, m.DXLOS, "EW", 180))
      return bad("longitude ddd mm ss E/W expected");
    members[++membership] = m;
  }
  return true;
}
