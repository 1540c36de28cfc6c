#include "astro/echo_figures.h"

#include <erfa.h>

#include <cmath>

#include "astro/moon_rotation.h"
#include "astro/time_scales.h"

namespace {

constexpr double kEpochJd = 2444238.5;  // day number 0: 1980 January 0.0
// Half the span of the central difference: the line of sight turns smoothly
// over it (the error goes with its square), and the model's rounding is far
// below the turn it measures.
constexpr double kHalfStepSeconds = 30;
constexpr double kTtMinusTai = 32.184;
// Two moments closer than this (hours) are one: a sweep reaches the moment
// half a minute after a step and half a minute before the next by different
// roundings of the same sum.
constexpr double kSameMoment = 1e-12;

Vec3 Direction(double ra, double dec) {
  return {std::cos(dec) * std::cos(ra), std::cos(dec) * std::sin(ra), std::sin(dec)};
}

// The rate of a line of sight from its directions 2 h seconds apart.
Vec3 LineRate(const Vec3& a, const Vec3& b, double h) {
  return {(b[0] - a[0]) / (2 * h), (b[1] - a[1]) / (2 * h), (b[2] - a[2]) / (2 * h)};
}

}  // namespace

Vec3 LineOfSight(const SkyPlace& place, const Sighting& sight) {
  // Greenwich sidereal time is the body's right ascension plus its Greenwich
  // hour angle; the station's own hour angle of the body then gives its
  // right ascension as the station sees it.
  const double gast = place.ra + place.gha;
  return Direction(gast - sight.gha, sight.declination);
}

SightLines LinesOf(const MoonView& m, bool haveDx) {
  SightLines l;
  l.home = LineOfSight(m.place, m.home);
  if (haveDx) l.dx = LineOfSight(m.place, m.dx);
  return l;
}

UtcMoment ShiftedUtc(const UtcMoment& utc, double seconds) {
  UtcMoment t = utc;
  t.hours += seconds / 3600;
  const double days = std::floor(t.hours / 24);
  t.day += days;
  t.hours -= 24 * days;
  return t;
}

double TtJulianDate(const UtcMoment& utc) {
  const double jd = kEpochJd + utc.day + utc.hours / 24;
  int y = 0, m = 0, d = 0;
  double fd = 0, taiMinusUtc = 0;
  // Outside the leap-second table ERFA still gives its nearest value; a
  // second or so of TT moves the Moon's orientation by nothing that matters.
  if (eraJd2cal(jd, 0, &y, &m, &d, &fd) != 0 || eraDat(y, m, d, fd, &taiMinusUtc) < 0) taiMinusUtc = 37;
  return jd + (taiMinusUtc + kTtMinusTai) / 86400;
}

Vec3 MoonSpinOfDate(double ttJd) {
  const Vec3 icrf = MoonSpin(ttJd);
  double npb[3][3], p[3] = {icrf[0], icrf[1], icrf[2]}, q[3];
  eraPnm00b(ttJd, 0, npb);
  eraRxp(npb, p, q);
  return {q[0], q[1], q[2]};
}

const Vec3& EchoSweep::SpinAtHour(double hour) {
  for (const SpinNode& n : nodes_)
    if (n.used && n.hour == hour) return n.spin;
  SpinNode& n = nodes_[nextNode_];
  nextNode_ = (nextNode_ + 1) % nodes_.size();
  const double day = std::floor(hour / 24);
  n = {true, hour, MoonSpinOfDate(TtJulianDate({day, hour - 24 * day, 0}))};
  return n.spin;
}

Vec3 EchoSweep::SpinAt(const UtcMoment& utc) {
  // The spin's periodic terms take days to turn: a cubic through the four
  // whole hours around the moment follows them to a few parts in 1e13.
  const double hours = utc.day * 24 + utc.hours;
  const double first = std::floor(hours);
  const double s = hours - first;  // 0 .. 1
  const Vec3 a = SpinAtHour(first - 1), b = SpinAtHour(first), c = SpinAtHour(first + 1), d = SpinAtHour(first + 2);
  // Lagrange's weights for the nodes at -1, 0, 1 and 2.
  const double wa = -s * (s - 1) * (s - 2) / 6, wb = (s + 1) * (s - 1) * (s - 2) / 2;
  const double wc = -(s + 1) * s * (s - 2) / 2, wd = (s + 1) * s * (s - 1) / 6;
  Vec3 spin;
  for (int i = 0; i < 3; ++i) spin[i] = wa * a[i] + wb * b[i] + wc * c[i] + wd * d[i];
  return spin;
}

bool EchoSweep::Holds(const Lines& l, const EphemerisModel& model, const UtcMoment& utc, const Station& home,
                      const Station* dx) {
  auto same = [](const Station& a, const Station& b) {
    return a.lat == b.lat && a.lon == b.lon && a.height == b.height;
  };
  return l.used && l.model == &model && l.kind == model.Kind() && l.at.day == utc.day &&
         std::fabs(l.at.hours - utc.hours) < kSameMoment && l.at.siderealYear == utc.siderealYear &&
         same(l.home, home) && l.haveDx == (dx != nullptr) && (!dx || same(l.dx, *dx));
}

SightLines EchoSweep::LinesAt(EphemerisModel& model, const UtcMoment& utc, const Station& home, const Station* dx,
                              double band) {
  for (const Lines& l : lines_)
    if (Holds(l, model, utc, home, dx)) return l.lines;
  Lines& l = lines_[nextLines_];
  nextLines_ = (nextLines_ + 1) % lines_.size();
  l = {true, &model, model.Kind(), utc, home, dx ? *dx : Station{}, dx != nullptr,
       LinesOf(model.Moon(utc, home, dx, band), dx != nullptr)};
  return l.lines;
}

EchoFigures EchoFiguresAt(EphemerisModel& model, const UtcMoment& utc, const Station& home, const Station* dx,
                          double band, const MoonView& now, EchoSweep* sweep) {
  UtcMoment at = utc;
  // Both views keep the moment's own sidereal constants.
  if (at.siderealYear == 0) at.siderealYear = static_cast<int>(Year_of_Day_Number(utc.day));
  const double h = kHalfStepSeconds;
  auto lines = [&](const UtcMoment& t) {
    return sweep ? sweep->LinesAt(model, t, home, dx, band) : LinesOf(model.Moon(t, home, dx, band), dx != nullptr);
  };
  const SightLines before = lines(ShiftedUtc(at, -h)), after = lines(ShiftedUtc(at, h));
  const Vec3 spin = sweep ? sweep->SpinAt(utc) : MoonSpinOfDate(TtJulianDate(utc));
  const double hz = std::fabs(band);

  EchoFigures f;
  const Vec3 uHome = LineOfSight(now.place, now.home);
  const Vec3 wHome = ApparentRotation(spin, uHome, LineRate(before.home, after.home, h));
  f.spreadHz = OwnEchoSpreadHz(wHome, uHome, hz);
  f.delayS = PathDelay(2 * now.home.range);
  if (dx) {
    const Vec3 uDx = LineOfSight(now.place, now.dx);
    const Vec3 wDx = ApparentRotation(spin, uDx, LineRate(before.dx, after.dx, h));
    f.haveDx = true;
    f.dxSpreadHz = PathSpreadHz(wHome, uHome, wDx, uDx, hz);
    f.dxDelayS = PathDelay(now.home.range + now.dx.range);
  }
  return f;
}

double AngleBetween(const Sighting& a, const Sighting& b) {
  // From the sine and the cosine together: exact for small angles too.
  const Vec3 u = Direction(a.azimuth, a.elevation), v = Direction(b.azimuth, b.elevation);
  const Vec3 n = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
  return std::atan2(std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]), u[0] * v[0] + u[1] * v[1] + u[2] * v[2]);
}
