#include "tables/row_fields.h"

#include <cmath>

#include "astro/angles.h"
#include "console/format.h"
#include "shared/state.h"

std::string Cat(std::initializer_list<std::string_view> parts) {
  std::string out;
  for (std::string_view p : parts) out.append(p);
  return out;
}

void AddField(std::string& line, std::string_view field) {
  line.push_back(' ');
  line.append(field);
}

void AddFields(std::string& line, std::initializer_list<std::string_view> fields) {
  for (std::string_view f : fields) AddField(line, f);
}

void AddLocalTime(std::string& line, char zone, std::string_view local) {
  line.push_back(' ');
  line.push_back(zone);
  line.append(local);
}

std::string DopplerField(double hertz) {
  const double n = std::trunc(hertz);
  if (n < -9999) return FmtReal(n / 1000, 5, 1);
  if (n > 9999) return FmtReal(n / 1000, 5, 2);
  return FmtReal(n, 5, 0);
}

std::string DateText() {
  const auto& s = state;
  return Cat({FmtReal(s.DY, 2, 0), "/", FmtReal(s.MN, 2, 0), "/", FmtReal(s.YR, 4, 0)});
}

std::string DayText() { return Cat({state.W, " ", DateText()}); }

namespace {
std::string Position(int deg, int min, int sec, char hemisphere) {
  const char h = hemisphere == 0 ? ' ' : hemisphere;  // a station never set has no letter yet
  return Cat({FmtInt(deg), ":", FmtInt(min), ":", FmtInt(sec), " ", std::string_view(&h, 1)});
}
}  // namespace

std::string HomeLatitudeText() { return Position(state.LAD, state.LAM, state.Lase, state.LAS); }
std::string HomeLongitudeText() { return Position(state.LOD, state.LOM, state.Lose, state.LOS); }
std::string DXLatitudeText() { return Position(state.DXLAD, state.DXLAM, state.DXLase, state.DXLAS); }
std::string DXLongitudeText() { return Position(state.DXLOD, state.DXLOM, state.DXLose, state.DXLOS); }

std::string MHzText() { return FmtReal(std::fabs(state.BAND / 1000000), 4, 0); }

std::string DegreesField(double radians, int width, int decimals) { return FmtReal(FNA(radians), width, decimals); }

bool DXTimeUnknown() { return state.InvalidDXTime || state.DXQTH == "Grid Square"; }

char ZoneLetter(bool zoneUnknown, char letter) { return zoneUnknown ? ' ' : letter; }

std::string_view LocalTimeText(bool zoneUnknown, std::string_view localTime) {
  return zoneUnknown ? std::string_view("--- ") : localTime;
}
