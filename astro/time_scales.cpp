#include "astro/time_scales.h"

#include <charconv>
#include <cmath>
#include <string>

#include "shared/state.h"

namespace {

double Int(double x) { return std::trunc(x); }

// Day number of 1980 January 0 plus the years and leap days before year y.
double YearBase(double y) { return std::floor((y - 1980) * 365.25) - std::floor(y / 100) + std::floor(y / 400); }

double DayNumber(double yr, double mn, double dy) {
  double y = yr, m = mn;
  if (m <= 2.5) {
    y = y - 1;
    m = m + 12;
  }
  double dn = YearBase(y) - 16;
  return dn + dy + 30 * m + Int(0.6 * m - 0.3);
}

// A whole number as two digits: "0" before values up to 9.
std::string TwoDigits(double v) {
  char buf[24];
  char* p = buf;
  if (v <= 9.9) *p++ = '0';
  p = std::to_chars(p, buf + sizeof buf, std::llround(v)).ptr;
  return std::string(buf, p);
}

// Local time of a station offset by `offset` hours (plus one hour of summer
// time), from the rounded UTC hours hr and minutes mt; text hhmm and the date
// marker against the UTC text.
void LocalTime(double offset, bool summer, double hr, double mt, const std::string& utcText, PString<4>& text,
               char& marker) {
  const double absOffset = std::fabs(offset);
  double h = Int(absOffset);
  // Minutes of the offset. Positive: |60 * FNC(offset)|; negative: the
  // minutes beyond the whole hours, subtracted so -3.5 is UTC - 3 h 30 min.
  double m = offset >= 0 ? std::fabs(60 * FNC(offset)) : 60 * (absOffset - h);
  if (summer) h = offset < 0 ? h - 1 : h + 1;
  if (offset >= 0) {
    m = m + mt;
    if (m >= 60) {
      m = m - 60;
      h = h + 1;
    }
  } else {
    m = mt - m;
    if (m < 0) {
      m = m + 60;
      h = h + 1;
    }
    h = -h;
  }
  h = hr + h;
  if (h >= 24) h = h - 24;
  if (h < 0) h = h + 24;
  const std::string local = TwoDigits(h) + TwoDigits(m);
  text = local;
  if (offset < 0)
    marker = local > utcText ? '-' : ' ';
  else
    marker = local < utcText ? '+' : ' ';
}

struct CivilDate {
  double yr, mn, dy;
};

CivilDate DateOfDayNumber(double dn) {
  const double z = Int(dn - 39410);
  const double a = std::floor((z + 32044.75) / 36524.25);
  double A = z + 1486 + a - std::floor(a / 4);
  const double q = std::floor((A - 122.1) / 365.25);
  A = A - std::floor(365.25 * q);
  double mn = Int(A / 30.6001);
  const double dy = A - Int(30.6001 * mn);
  double yr = q + 2084;
  mn = mn - 1;
  if (mn >= 12.5) {
    yr = yr + 1;
    mn = mn - 12;
  }
  return {yr, mn, dy};
}

}  // namespace

double FNC(double x) {
  if (x > 0) return x - Int(x);
  if (x == Int(x)) return 0;
  return x - Int(x - 1);
}

double Day_Number_of_Date(double yr, double mn, double dy) { return DayNumber(yr, mn, dy); }

void Date_to_Day_Number() { state.DN = DayNumber(state.YR, state.MN, state.DY); }

void End_Date_to_Day_Number() { state.EDN = DayNumber(state.YR, state.EMN, state.NDY); }

void Day_Number_to_Date() {
  const CivilDate c = DateOfDayNumber(state.DN);
  state.YR = c.yr;
  state.MN = c.mn;
  state.DY = c.dy;
}

double Year_of_Day_Number(double dn) { return DateOfDayNumber(dn).yr; }

void Day_of_Week() {
  static constexpr const char* kNames[7] = {"Monday   ", "Tuesday  ", "Wednesday", "Thursday ",
                                            "Friday   ", "Saturday ", "Sunday   "};
  const double k = state.DN - 7 * std::floor(state.DN / 7);
  const int i = static_cast<int>(k);
  state.W = kNames[i >= 0 && i < 7 ? i : 0];
}

SiderealYear Sidereal_Year(double yr) {
  SiderealYear k;
  k.DE = YearBase(yr - 1) + 381;
  const double t = (k.DE + 29218.5) / 36525;
  const double r = (t * 0.00002581 + 2400.051262) * t + 6.6460656;
  k.SE = r - (yr - 1900) * 24;
  return k;
}

double Greenwich_Sidereal_Time(double dn, double gm, const SiderealYear& year) {
  return 24 * FNC(((dn - year.DE) * 0.0657098 + year.SE + gm * 1.002738) / 24);
}

void Initialise_Sidereal_Time() {
  const SiderealYear k = Sidereal_Year(state.YR);
  state.DE = k.DE;
  state.SE = k.SE;
}

void GMT_to_GST() { state.GS = Greenwich_Sidereal_Time(state.DN, state.GM, {state.DE, state.SE}); }

void Hours_Decimal_to_Hours_and_Minutes() {
  state.MT = Int(state.TM * 60 + 0.5);
  state.HR = Int(state.MT / 60);
  state.MT = state.MT - state.HR * 60;
  if (state.HR >= 24) state.HR = state.HR - 24;
  const std::string utc = TwoDigits(state.HR) + TwoDigits(state.MT);
  state.GMT_TIME = utc;
  LocalTime(state.GMT, state.T == 1, state.HR, state.MT, utc, state.LOCAL_TIME, state.LSST);
  LocalTime(state.DXGMT, false, state.HR, state.MT, utc, state.DXLOCAL_TIME, state.DXLST);
}
