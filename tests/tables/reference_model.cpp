#include "reference_model.h"

#include <cmath>
#include <cstdio>

namespace ref {
namespace {

// The program's constants, as published with the theory.
constexpr double TP = 6.283185307, PT = 1.570796327, RD = 57.29577951;
constexpr double S1 = 0.397818675, C1 = 0.91746406;

double Int(double x) { return std::trunc(x); }
double Fnc(double x) {
  if (x > 0) return x - Int(x);
  if (x == Int(x)) return 0;
  return x - Int(x - 1);
}
double Fna(double x) { return Int(100 * RD * x + 0.5) / 100; }
double Fnb(double x) { return x - TP * std::floor(x / TP); }
double Tan(double x) { return std::sin(x) / std::cos(x); }
double Sqrt0(double v) { return v > 0 ? std::sqrt(v) : 0; }

double Atan4(double si, double co) {
  if (si == 0 && co == 0) si = 0.00001;
  const double a = std::fabs(si), b = std::fabs(co);
  double th = a > b ? PT - std::atan(b / a) : std::atan(a / b);
  if (co < 0) th = 3.14159265359 - th;
  if (si < 0) th = -th;
  return th;
}

std::string F(double v, int w, int d) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%*.*f", w, d, v);
  return buf;
}

struct Sidereal {
  double de, se;
};
Sidereal SiderealOf(double yr) {
  const double y = yr - 1;
  const double de = std::floor((y - 1980) * 365.25) - std::floor(y / 100) + std::floor(y / 400) + 381;
  const double t = (de + 29218.5) / 36525;
  const double r = (t * 0.00002581 + 2400.051262) * t + 6.6460656;
  return {de, r - (yr - 1900) * 24};
}

double Gst(double dn, double gm, int year) {
  const Sidereal k = SiderealOf(year);
  return 24 * Fnc(((dn - k.de) * 0.0657098 + k.se + gm * 1.002738) / 24);
}

struct Ecliptic {
  double ew, en, mm;
};

Ecliptic SunTheory(double dn, double gm) {
  const double d = gm / 24 + dn;
  const double ms = Fnc(d / 365.2442 - 0.010452395) * TP;
  const double e = 0.016718;
  double E = ms;
  for (;;) {
    const double dd = E - e * std::sin(E) - ms;
    if (std::fabs(dd) < 0.0000001) break;
    E = E - dd / (1 - e * std::cos(E));
  }
  const double v = 2 * std::atan(std::sqrt((1 + e) / (1 - e)) * Tan(E / 2));
  return {v + 4.932237686, 0, 0};
}

Ecliptic MoonTheory(double dn, double gm) {
  const double d = gm / 24 + dn;
  double ew = Fnb(d * 0.229971506 + 1.134193);
  const double mm = Fnb(d * 0.228027135 + 1.319238);
  const double ms = Fnb(d * 0.01720196977 + 6.217512);
  const double d2 = 2 * Fnb(d * 0.212768711 + 2.550677);
  const double f = Fnb(d * 0.230895723 + 4.7652214);
  ew = 0.01148 * std::sin(d2) + ew + 0.10976 * std::sin(mm) - 0.022235 * std::sin(mm - d2);
  ew = ew - 0.003246 * std::sin(ms) + 0.003735 * std::sin(2 * mm) - 0.0019897 * std::sin(2 * f);
  ew = ew - 0.0010297 * std::sin(2 * mm - d2) - 0.0009948 * std::sin(mm + ms - d2);
  double en = 0.011507 * std::sin(d2) + f + 0.10873924 * std::sin(mm) - 0.0222006 * std::sin(mm - d2);
  en = 0.0897797 * std::sin(en) - 0.002548 * std::sin(f - d2);
  return {ew, en, mm};
}

struct Equatorial {
  double ra, dc;
};
Equatorial ToEquatorial(const Ecliptic& c) {
  double si = std::sin(c.en) * C1 + std::cos(c.en) * S1 * std::sin(c.ew);
  const double dc = Atan4(si, Sqrt0(1 - si * si));
  si = std::sin(c.ew) * C1 - Tan(c.en) * S1;
  double ra = Atan4(si, std::cos(c.ew));
  if (ra <= 0) ra += TP;
  return {ra, dc};
}

struct Horizon {
  double gh, lh, el, az;
};
Horizon ToHorizon(const Equatorial& q, double gs, const Station& st) {
  Horizon h{};
  h.gh = Fnc(gs / 24 - q.ra / TP) * TP;
  h.lh = h.gh + st.lon;
  const double si = std::cos(h.lh) * std::cos(q.dc) * std::cos(st.lat) + std::sin(q.dc) * std::sin(st.lat);
  h.el = Atan4(si, Sqrt0(1 - si * si));
  const double sa = -std::sin(h.lh) * std::cos(q.dc) * std::cos(st.lat);
  const double ca = std::sin(q.dc) - std::sin(st.lat) * std::sin(h.el);
  h.az = Atan4(sa, ca);
  if (h.az <= 0) h.az += TP;
  return h;
}

struct MoonExtra {
  double ro, ce, dv, po;
};
MoonExtra MoonExtras(const Ecliptic& c, const Equatorial& q, const Horizon& h, const Station& st) {
  MoonExtra x{};
  x.ro = 0.996986 / (1 + 0.0549 * std::cos(c.mm + 0.10976 * std::sin(c.mm)));
  // The horizontal parallax shrinks as the Moon recedes (1 / RO).
  x.ce = h.el - 0.0166 / x.ro * std::cos(h.el);
  const double v = c.mm + 0.10976 * std::sin(c.mm);
  double dv = 0.01255 * x.ro * x.ro * std::sin(v) * (1 + 0.10976 * std::cos(c.mm));
  dv = dv * 4449;
  const double w = 6378 * 384401.0 * std::cos(q.dc) * std::cos(st.lat) * std::sin(h.lh) /
                   std::sqrt(384401.0 * 384401.0 - 2 * 384401.0 * 6378 * std::sin(h.el));
  // Earth's rotation rate, 7.29212e-5 rad/s, with the distances in km.
  x.dv = w * 0.0729212 + dv;
  x.po = Atan4(std::sin(h.lh) * std::cos(q.dc) * std::cos(st.lat),
               std::sin(st.lat) - std::sin(q.dc) * std::sin(h.el));
  return x;
}

double SkyKelvin(const Setup& s, double mra) {
  const double x = mra / TP * 24;
  int i = 50;
  for (int k = 2; k <= 50; ++k)
    if (s.sky.h[k] > x) {
      i = k;
      break;
    }
  const auto& t = s.band > 2 ? s.sky.h2 : s.sky.h1;
  double kt = Int(t[i - 1] + (x - s.sky.h[i - 1]) * (t[i] - t[i - 1]));
  if (s.band == 1) kt *= 7.4;
  return kt;
}

std::string Two(double v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d", static_cast<int>(v));
  return buf;
}

struct Times {
  std::string utc, local, dxLocal;
  char mark, dxMark;
};

// Local time for whole-hour and positive offsets.
void Local(double off, bool summer, double hr, double mt, const std::string& utc, std::string& text, char& mark) {
  double m = std::fabs(60 * Fnc(off));
  double h = Int(std::fabs(off));
  if (summer) h = off < 0 ? h - 1 : h + 1;
  m += mt;
  if (m >= 60) {
    m -= 60;
    h = off >= 0 ? h + 1 : h - 1;
  }
  if (off < 0) h = -h;
  h = hr + h;
  if (h >= 24) h -= 24;
  if (h < 0) h += 24;
  text = Two(h) + Two(m);
  mark = off < 0 ? (text > utc ? '-' : ' ') : (text < utc ? '+' : ' ');
}

Times TimesOf(const Setup& s, double tm) {
  double mt = Int(tm * 60 + 0.5);
  double hr = Int(mt / 60);
  mt -= hr * 60;
  if (hr >= 24) hr -= 24;
  Times t;
  t.utc = Two(hr) + Two(mt);
  Local(s.home.gmt, s.home.summer == 1, hr, mt, t.utc, t.local, t.mark);
  Local(s.dx.gmt, false, hr, mt, t.utc, t.dxLocal, t.dxMark);
  return t;
}

std::string Doppler(double hz) {
  const double n = Int(hz);
  if (n < -9999) return F(n / 1000, 5, 1);
  if (n > 9999) return F(n / 1000, 5, 2);
  return F(n, 5, 0);
}

double PathLoss(double ro, bool wholeStep) {
  double db = std::log(ro * ro * ro * ro) * -10 / std::log(10.0);
  db = wholeStep ? Int(10 * db + 0.5) / 10 : (10 * db + 0.5) / 10;
  db -= 1.03;
  return db >= 0 ? -0.00000001 : db;
}

double FoldedOffset(double po) {
  double d = Fna(po);
  if (d < 0) d += 360;
  if (d > 90 && d <= 270) d -= 180;
  if (d > 270 && d <= 360) d -= 360;
  return d;
}

}  // namespace

double DayNumber(double y, double m, double d) {
  if (m <= 2.5) {
    y -= 1;
    m += 12;
  }
  const double dn = std::floor((y - 1980) * 365.25) - std::floor(y / 100) + std::floor(y / 400) - 16;
  return dn + d + 30 * m + Int(0.6 * m - 0.3);
}

void DateOf(double dn, double& y, double& m, double& d) {
  const double z = Int(dn - 39410);
  const double a = std::floor((z + 32044.75) / 36524.25);
  double A = z + 1486 + a - std::floor(a / 4);
  const double q = std::floor((A - 122.1) / 365.25);
  A -= std::floor(365.25 * q);
  m = Int(A / 30.6001);
  d = A - Int(30.6001 * m);
  y = q + 2084;
  m -= 1;
  if (m >= 12.5) {
    y += 1;
    m -= 12;
  }
}

std::string Weekday(double dn) {
  static const char* names[7] = {"Monday   ", "Tuesday  ", "Wednesday", "Thursday ",
                                 "Friday   ", "Saturday ", "Sunday   "};
  return names[static_cast<int>(dn - 7 * std::floor(dn / 7))];
}

MoonView MoonAt(const Station& st, double dn, double gm, int year) {
  const Ecliptic c = MoonTheory(dn, gm);
  const Equatorial q = ToEquatorial(c);
  const Horizon h = ToHorizon(q, Gst(dn, gm, year), st);
  const MoonExtra x = MoonExtras(c, q, h, st);
  return {Fna(x.ce), Fna(h.az), Fna(h.el), x.ro, x.dv};
}

std::optional<std::string> MoonRow(const Setup& s, double dn, double gm, int year) {
  const double gs = Gst(dn, gm, year);
  const Ecliptic c = MoonTheory(dn, gm);
  const Equatorial q = ToEquatorial(c);
  const Horizon h = ToHorizon(q, gs, s.home);
  if (Int(Fna(h.el)) <= 0) return std::nullopt;
  const MoonExtra x = MoonExtras(c, q, h, s.home);
  const Equatorial sq = ToEquatorial(SunTheory(dn, gm));
  const Horizon sh = ToHorizon(sq, gs, s.home);

  std::string skt = F(SkyKelvin(s, q.ra), 4, 0);
  double am = Fna(h.az), as = Fna(sh.az);
  if (am > 300 && as < 50) as += 360;
  if (as > 300 && am < 50) am += 360;
  const double daz = std::fabs(am - as), del = std::fabs(Fna(x.ce) - Fna(sh.el));
  if (daz <= s.beamWidth && del <= s.beamWidth) skt = (daz > 0.6 || del > 0.6) ? " Sun" : " Ecl";

  const double dv = (x.dv + x.dv) * s.bandHz / 300000000;
  const Times t = TimesOf(s, gm);
  std::string line = " " + t.utc + " ";
  line += s.homeNoZone ? std::string(" --- ") : std::string(1, t.mark) + t.local;
  line += " " + F(Fna(h.az), 6, 2) + " " + F(Fna(x.ce), 5, 2) + " " + F(Fna(q.dc), 6, 2) + " " + F(Fna(h.gh), 6, 2);
  line += " " + skt + " " + Doppler(dv) + " " + F(PathLoss(x.ro, false), 4, 2) + " | ";
  if (Fna(sh.el) > 0) line += F(Fna(sh.az), 6, 2) + " " + F(Fna(sh.el), 5, 2);
  return line;
}

std::optional<std::string> CommonWindowRow(const Setup& s, double dn, double gm, int year) {
  const double gs = Gst(dn, gm, year);
  const Ecliptic c = MoonTheory(dn, gm);
  const Equatorial q = ToEquatorial(c);
  const Horizon dh = ToHorizon(q, gs, s.dx);
  if (!(Fna(dh.el) > 0)) return std::nullopt;
  const Horizon hh = ToHorizon(q, gs, s.home);
  if (!(Fna(hh.el) > 0)) return std::nullopt;
  const MoonExtra hx = MoonExtras(c, q, hh, s.home);
  const MoonExtra dx = MoonExtras(c, q, dh, s.dx);
  const double d2 = (hx.dv + dx.dv) * s.bandHz / 300000000;
  const double d1 = (hx.dv + hx.dv) * s.bandHz / 300000000;
  const Times t = TimesOf(s, gm);
  std::string line = t.utc + " ";
  line += s.homeNoZone ? std::string(" --- ") : std::string(1, t.mark) + t.local;
  line += " " + F(Fna(hh.az), 5, 1) + " " + F(Fna(hx.ce), 4, 1) + " " + F(Fna(q.dc), 5, 1) + " " +
          F(Fna(dh.gh), 5, 1) + " " + Doppler(d1) + " ";
  line += s.dxNoZone ? std::string(" --- ") : std::string(1, t.dxMark) + t.dxLocal;
  line += " " + F(Fna(dh.az), 5, 1) + " " + F(Fna(dx.ce), 4, 1) + " " + Doppler(d2) + " " +
          F(FoldedOffset(hx.po - dx.po), 3, 0) + " " + F(PathLoss(dx.ro, true), 4, 1) + " " +
          F(SkyKelvin(s, q.ra), 4, 0) + " ";
  return line;
}

std::optional<std::string> SunRow(const Setup& s, double dn, double gm, int year) {
  const double gs = Gst(dn, gm, year);
  const Equatorial sq = ToEquatorial(SunTheory(dn, gm));
  const Horizon sh = ToHorizon(sq, gs, s.home);
  if (!(Fna(sh.el) > 0)) return std::nullopt;
  const Ecliptic c = MoonTheory(dn, gm);
  const Equatorial q = ToEquatorial(c);
  const Horizon h = ToHorizon(q, gs, s.home);
  const MoonExtra x = MoonExtras(c, q, h, s.home);
  const Times t = TimesOf(s, gm);
  std::string line = t.utc + " " + std::string(1, t.mark) + t.local;
  line += " " + F(Fna(sh.az), 5, 1) + " " + F(Fna(sh.el), 4, 1) + " " + F(Fna(sq.ra), 5, 1) + " " +
          F(Fna(sq.dc), 5, 1) + " " + F(Fna(sh.gh), 5, 1);
  if (Fna(x.ce) < 0) {
    line += "      " + std::string(5, ' ') + "      " + "      " + "      ";
  } else {
    line += " " + F(Fna(h.az), 5, 1) + " " + F(Fna(x.ce), 4, 1) + " " + F(Fna(q.ra), 5, 1) + " " +
            F(Fna(q.dc), 5, 1) + " " + F(Fna(h.gh), 5, 1);
  }
  return line;
}

}  // namespace ref
