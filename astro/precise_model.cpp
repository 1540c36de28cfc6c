#include "astro/precise_model.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>
#include <utility>

namespace {

using Vec = PreciseModel::Vec;
using Matrix = PreciseModel::Matrix;

constexpr double kEpochJd = 2444238.5;        // 1980 January 0.0 (day number 0)
constexpr double kSpeedOfLight = 299792458;   // m/s
constexpr double kMoonMeanDistance = 384401e3;  // m
constexpr double kEarthGm = 3.986004418e14;   // m^3/s^2
constexpr double kMetresPerSecond = ERFA_DAU / ERFA_DAYSEC;  // one au per day
constexpr double kHourInDays = 1.0 / 24;
// TT - UTC for a moment ERFA cannot place (before 1960): TAI - UTC of 37 s.
constexpr double kFallbackTtMinusUtc = 69.184;

Vec Scaled(const Vec& v, double k) { return {v[0] * k, v[1] * k, v[2] * k}; }
Vec Plus(const Vec& a, const Vec& b) { return {a[0] + b[0], a[1] + b[1], a[2] + b[2]}; }
Vec Minus(const Vec& a, const Vec& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
double Dot(const Vec& a, const Vec& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
double Length(const Vec& v) { return std::sqrt(Dot(v, v)); }

Vec Rotated(const Matrix& m, const double v[3]) {
  return {m[0][0] * v[0] + m[0][1] * v[1] + m[0][2] * v[2], m[1][0] * v[0] + m[1][1] * v[1] + m[1][2] * v[2],
          m[2][0] * v[0] + m[2][1] * v[1] + m[2][2] * v[2]};
}

// Cubic Hermite interpolation over one step of h days, from the values and
// rates at both ends; u in [0, 1]. Gives the value and its rate.
void Hermite(const Vec& p0, const Vec& v0, const Vec& p1, const Vec& v1, double h, double u, Vec& p, Vec& v) {
  const double u2 = u * u, u3 = u2 * u;
  const double h00 = 2 * u3 - 3 * u2 + 1, h10 = u3 - 2 * u2 + u, h01 = -2 * u3 + 3 * u2, h11 = u3 - u2;
  const double d00 = 6 * u2 - 6 * u, d10 = 3 * u2 - 4 * u + 1, d01 = -d00, d11 = 3 * u2 - 2 * u;
  for (int i = 0; i < 3; ++i) {
    p[i] = h00 * p0[i] + h10 * h * v0[i] + h01 * p1[i] + h11 * h * v1[i];
    v[i] = (d00 * p0[i] + d01 * p1[i]) / h + d10 * v0[i] + d11 * v1[i];
  }
}

Vec Linear(const Vec& a, const Vec& b, double u) { return Plus(a, Scaled(Minus(b, a), u)); }

// Right ascension in (0, 2 pi] and declination of a direction.
void Spherical(const Vec& d, double& ra, double& dec) {
  double p[3] = {d[0], d[1], d[2]};
  eraC2s(p, &ra, &dec);
  ra = eraAnp(ra);
  if (ra <= 0) ra += ERFA_D2PI;
}

double GeocentricElevation(const SkyPlace& geocentric, double gast, const Station& st) {
  double az = 0, el = 0;
  eraHd2ae(gast + st.lon - geocentric.ra, geocentric.dec, st.lat, &az, &el);
  return el;
}

// The body in direction `d` (seen from the station) for its mount and its
// horizon; the geocentric elevation from the geocentric place.
Sighting Sight(const Vec& d, const SkyPlace& geocentric, double gast, const Station& st) {
  double ra = 0, dec = 0;
  Spherical(d, ra, dec);
  const double ha = gast + st.lon - ra;
  Sighting v;
  eraHd2ae(ha, dec, st.lat, &v.azimuth, &v.elevation);
  if (v.azimuth <= 0) v.azimuth += ERFA_D2PI;
  v.geocentricElevation = GeocentricElevation(geocentric, gast, st);
  v.gha = eraAnp(gast - ra);
  v.declination = dec;
  v.parallacticAngle = eraHd2pa(ha, dec, st.lat);
  return v;
}

SkyPlace PlaceOf(const Vec& d, double gast) {
  SkyPlace p;
  Spherical(d, p.ra, p.dec);
  p.gha = eraAnp(gast - p.ra);
  return p;
}

}  // namespace

PreciseModel::PreciseModel(double dut1, bool interpolate) : dut1_(dut1), interpolate_(interpolate) {}

const PreciseModel::Vec& PreciseModel::TerrestrialPlace(const Station& st) {
  for (const Place& p : places_)
    if (p.used && p.lat == st.lat && p.lon == st.lon && p.height == st.height) return p.xyz;
  Place& p = places_[nextPlace_];
  nextPlace_ = (nextPlace_ + 1) % places_.size();
  double xyz[3];
  eraGd2gc(1, st.lon, st.lat, st.height, xyz);  // WGS-84
  p = {st.lat, st.lon, st.height, true, {xyz[0], xyz[1], xyz[2]}};
  return p.xyz;
}

// Position (m) and velocity (m/s) of a station in the true equator and
// equinox of date: eraPvtob's arithmetic without polar motion, on the
// station's kept terrestrial place.
void PreciseModel::StationAt(const Station& st, double gast, Vec& pos, Vec& vel) {
  constexpr double kEarthRotation = 1.00273781191135448 * ERFA_D2PI / ERFA_DAYSEC;  // rad/s, as eraPvtob
  const Vec& r = TerrestrialPlace(st);
  const double s = std::sin(gast), c = std::cos(gast);
  pos = {c * r[0] - s * r[1], s * r[0] + c * r[1], r[2]};
  vel = {kEarthRotation * (-s * r[0] - c * r[1]), kEarthRotation * (c * r[0] - s * r[1]), 0};
}

PreciseModel::Times PreciseModel::TimesOf(const UtcMoment& utc) const {
  double day = utc.day, hours = utc.hours;
  const double carry = std::floor(hours / 24);
  day += carry;
  hours -= 24 * carry;
  // Within a day of 86400 SI seconds (every day since 1972 but those ending
  // in a leap second) TT - UTC stays as it was at 0h: the full conversion is
  // made once a day.
  if (!dayKnown_ || dayOfOffsets_ != day) {
    dayKnown_ = true;
    dayOfOffsets_ = day;
    const Times start = Convert(day, 0);
    ttMinusUtc_ = (start.tt1 - (kEpochJd + day)) + start.tt2;
    dayUncertain_ = start.uncertain;
    int iy = 0, im = 0, id = 0, iy2 = 0, im2 = 0, id2 = 0;
    double fd = 0, dat = 0, datNext = 0;
    eraJd2cal(kEpochJd + day, 0, &iy, &im, &id, &fd);
    eraJd2cal(kEpochJd + day + 1, 0, &iy2, &im2, &id2, &fd);
    regularDay_ = iy >= 1972 && eraDat(iy, im, id, 0, &dat) >= 0 && eraDat(iy2, im2, id2, 0, &datNext) >= 0 &&
                  dat == datNext;
  }
  if (!regularDay_) return Convert(day, hours);
  Times t;
  t.tt1 = t.ut11 = kEpochJd + day;
  t.tt2 = hours / 24 + ttMinusUtc_;
  t.ut12 = hours / 24 + dut1_ / ERFA_DAYSEC;
  t.uncertain = dayUncertain_;
  return t;
}

PreciseModel::Times PreciseModel::Convert(double day, double hours) const {
  int iy = 0, im = 0, id = 0;
  double fd = 0;
  eraJd2cal(kEpochJd + day, 0, &iy, &im, &id, &fd);
  const int ih = static_cast<int>(hours);
  const int imn = static_cast<int>((hours - ih) * 60);
  const double sec = (hours - ih) * 3600 - imn * 60;

  Times t;
  double u1 = 0, u2 = 0, tai1 = 0, tai2 = 0;
  // A dubious year (+1: past the end of ERFA's leap seconds, or before UTC
  // settled) still gives its TAI - UTC: a warning, never an error.
  bool dubious = false;
  auto ok = [&dubious](int status) {
    dubious = dubious || status == 1;
    return status >= 0;
  };
  if (ok(eraDtf2d("UTC", iy, im, id, ih, imn, sec, &u1, &u2)) && ok(eraUtctai(u1, u2, &tai1, &tai2)) &&
      ok(eraTaitt(tai1, tai2, &t.tt1, &t.tt2)) && ok(eraUtcut1(u1, u2, dut1_, &t.ut11, &t.ut12))) {
    t.uncertain = dubious;
    return t;
  }
  u1 = kEpochJd + day;
  u2 = hours / 24;
  t.tt1 = u1;
  t.tt2 = u2 + kFallbackTtMinusUtc / ERFA_DAYSEC;
  t.ut11 = u1;
  t.ut12 = u2 + dut1_ / ERFA_DAYSEC;
  t.uncertain = true;
  return t;
}

PreciseModel::Slow PreciseModel::SlowAt(const Times& t, bool withSun) const {
  Slow s;
  double npb[3][3];
  eraPnm00b(t.tt1, t.tt2, npb);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) s.npb[i][j] = npb[i][j];

  double moon[2][3];
  eraMoon98(t.tt1, t.tt2, moon);
  s.moon = Rotated(s.npb, moon[0]);
  s.moonRate = Rotated(s.npb, moon[1]);
  s.eo = eraAnpm(eraEra00(t.ut11, t.ut12) - eraGst06(t.ut11, t.ut12, t.tt1, t.tt2, npb));
  s.uncertain = t.uncertain;
  if (withSun) AddSun(t, s);
  return s;
}

void PreciseModel::AddSun(const Times& t, Slow& s) const {
  double pvh[2][3], pvb[2][3];
  eraEpv00(t.tt1, t.tt2, pvh, pvb);
  const double distance = std::sqrt(pvh[0][0] * pvh[0][0] + pvh[0][1] * pvh[0][1] + pvh[0][2] * pvh[0][2]);
  double natural[3], v[3], apparent[3];
  for (int i = 0; i < 3; ++i) {
    natural[i] = -pvh[0][i] / distance;
    v[i] = pvb[1][i] / ERFA_DC;
  }
  const double bm1 = std::sqrt(1 - (v[0] * v[0] + v[1] * v[1] + v[2] * v[2]));
  eraAb(natural, v, distance, bm1, apparent);
  for (double& a : apparent) a *= distance;
  s.sun = Rotated(s.npb, apparent);
  const double sunRate[3] = {-pvh[1][0], -pvh[1][1], -pvh[1][2]};
  s.sunRate = Rotated(s.npb, sunRate);
  s.earthVelocity = Rotated(s.npb, v);
  s.haveSun = true;
}

PreciseModel::Node& PreciseModel::NodeAt(long hour, bool withSun) {
  const double day = std::floor(static_cast<double>(hour) / 24);
  auto times = [&] { return TimesOf({day, static_cast<double>(hour) - 24 * day, 0}); };
  for (Node& n : nodes_) {
    if (!n.used || n.hour != hour) continue;
    if (withSun && !n.slow.haveSun) AddSun(times(), n.slow);
    return n;
  }
  Node& n = nodes_[nextNode_];
  nextNode_ = (nextNode_ + 1) % nodes_.size();
  n.hour = hour;
  n.used = true;
  n.slow = SlowAt(times(), withSun);
  return n;
}

PreciseModel::Instant PreciseModel::At(const UtcMoment& utc, bool withSun) {
  Instant in;
  in.times = TimesOf(utc);
  if (!interpolate_) {
    in.slow = SlowAt(in.times, withSun);
  } else {
    const double hours = utc.day * 24 + utc.hours;
    const long k = static_cast<long>(std::floor(hours));
    const double u = hours - static_cast<double>(k);
    // A copy: finding the second node may reuse the first one's place.
    const Slow a = NodeAt(k, withSun).slow;
    const Slow& b = NodeAt(k + 1, withSun).slow;
    Slow& s = in.slow;
    Hermite(a.moon, a.moonRate, b.moon, b.moonRate, kHourInDays, u, s.moon, s.moonRate);
    s.eo = a.eo + (b.eo - a.eo) * u;
    s.uncertain = in.times.uncertain;
    if (withSun) {
      Hermite(a.sun, a.sunRate, b.sun, b.sunRate, kHourInDays, u, s.sun, s.sunRate);
      s.earthVelocity = Linear(a.earthVelocity, b.earthVelocity, u);
      for (int i = 0; i < 3; ++i) s.npb[i] = Linear(a.npb[i], b.npb[i], u);
      s.haveSun = true;
    }
  }
  in.gast = eraAnp(eraEra00(in.times.ut11, in.times.ut12) - in.slow.eo);
  return in;
}

MoonView PreciseModel::MoonOf(const UtcMoment& utc, const Station& home, const Station* dx, double band,
                              bool upOnly) {
  const Instant in = At(utc, false);
  const Vec moon = Scaled(in.slow.moon, ERFA_DAU);
  const Vec rate = Scaled(in.slow.moonRate, kMetresPerSecond);
  const double distance = Length(moon);
  // The Moon where the light left it: its position and velocity a light time
  // earlier (the Earth's pull turns the velocity by a few mm/s meanwhile).
  const Vec pull = Scaled(moon, -kEarthGm / (distance * distance * distance));
  auto earlier = [&](double tau, Vec& p, Vec& v) {
    p = Minus(moon, Scaled(rate, tau));
    v = Minus(rate, Scaled(pull, tau));
  };

  MoonView m;
  Vec p, v;
  earlier(distance / kSpeedOfLight, p, v);
  m.place = PlaceOf(p, in.gast);
  m.distanceRatio = distance / kMoonMeanDistance;
  m.leapSecondsUncertain = in.slow.uncertain;
  if (upOnly) {
    // The horizon tests alone, the DX station's first, as the tables make them.
    for (const auto& [st, view] : {std::pair{dx, &m.dx}, std::pair{&home, &m.home}}) {
      if (!st) continue;
      view->geocentricElevation = GeocentricElevation(m.place, in.gast, *st);
      if (view->geocentricElevation < 0) {
        m.up = false;
        return m;
      }
    }
  }

  auto from = [&](const Station& st) {
    Vec pos, vel;
    StationAt(st, in.gast, pos, vel);
    double tau = Length(Minus(moon, pos)) / kSpeedOfLight;
    for (int i = 0; i < 2; ++i) {
      earlier(tau, p, v);
      tau = Length(Minus(p, pos)) / kSpeedOfLight;
    }
    earlier(tau, p, v);
    const Vec d = Minus(p, pos);
    Sighting s = Sight(d, m.place, in.gast, st);
    s.range = Length(d);
    s.rangeRate = Dot(d, Minus(v, vel)) / s.range;
    return s;
  };
  m.home = from(home);
  m.echoDoppler = 2 * m.home.rangeRate * band / kSpeedOfLight;
  if (dx) {
    m.dx = from(*dx);
    m.dxDoppler = (m.home.rangeRate + m.dx.rangeRate) * band / kSpeedOfLight;
    m.polarisationOffset = m.home.parallacticAngle - m.dx.parallacticAngle;
  }
  return m;
}

BodyView PreciseModel::Sun(const UtcMoment& utc, const Station& home) {
  const Instant in = At(utc, true);
  const Vec sun = Scaled(in.slow.sun, ERFA_DAU);
  Vec pos, vel;
  StationAt(home, in.gast, pos, vel);
  BodyView b;
  b.place = PlaceOf(sun, in.gast);
  b.home = Sight(Minus(sun, pos), b.place, in.gast, home);
  b.leapSecondsUncertain = in.slow.uncertain;
  return b;
}

BodyView PreciseModel::Fixed(const UtcMoment& utc, double ra2000, double dec2000, const Station& home) {
  const Instant in = At(utc, true);
  double catalogue[3], natural[3], v[3], apparent[3];
  eraS2c(ra2000, dec2000, catalogue);
  const Vec ofDate = Rotated(in.slow.npb, catalogue);
  for (int i = 0; i < 3; ++i) {
    natural[i] = ofDate[i];
    v[i] = in.slow.earthVelocity[i];
  }
  const double bm1 = std::sqrt(1 - (v[0] * v[0] + v[1] * v[1] + v[2] * v[2]));
  eraAb(natural, v, Length(in.slow.sun), bm1, apparent);
  const Vec d = {apparent[0], apparent[1], apparent[2]};
  BodyView b;
  b.place = PlaceOf(d, in.gast);
  b.home = Sight(d, b.place, in.gast, home);
  b.leapSecondsUncertain = in.slow.uncertain;
  return b;
}
