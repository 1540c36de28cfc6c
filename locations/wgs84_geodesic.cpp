#include "locations/wgs84_geodesic.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <numbers>
#include <utility>

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kDegree = kPi / 180;

// The ellipsoid: semi-major axis (m) and flattening, and what follows.
constexpr double kA = 6378137.0;
constexpr double kF = 1 / 298.257223563;
constexpr double kF1 = 1 - kF;
constexpr double kE2 = kF * (2 - kF);         // first eccentricity squared
constexpr double kEp2 = kE2 / (kF1 * kF1);    // second eccentricity squared
constexpr double kN = kF / (2 - kF);          // third flattening
constexpr double kB = kA * kF1;               // semi-minor axis

// Tolerances of the iteration, from the machine's precision.
const double kTiny = std::sqrt(DBL_MIN);
constexpr double kTol0 = DBL_EPSILON;
constexpr double kTol1 = 200 * kTol0;
const double kTol2 = std::sqrt(kTol0);
const double kTolB = kTol0 * kTol2;
const double kXThresh = 1000 * kTol2;
const double kEtol2 = 0.1 * kTol2 / std::sqrt(std::max(0.001, kF) * std::min(1.0, 1 - kF / 2) / 2);
constexpr int kNewtonSteps = 20;                    // then bisection only
constexpr int kAllSteps = kNewtonSteps + DBL_MANT_DIG + 10;

constexpr int kOrder = 6;  // of the series
using Coefficients = std::array<double, kOrder + 1>;  // [1 .. order] used

double Sq(double x) { return x * x; }

void Normalise(double& s, double& c) {
  const double r = std::hypot(s, c);
  s /= r;
  c /= r;
}

// Tiny angles rounded so that they do not underflow in what follows.
double AngRound(double x) {
  constexpr double z = 1.0 / 16;
  const double y = std::fabs(x);
  return std::copysign(y < z ? z - (z - y) : y, x);
}

// Sine and cosine of an angle in degrees, exact at multiples of 90.
void SinCosDeg(double x, double& s, double& c) {
  int q = 0;
  const double r = std::remquo(x, 90.0, &q) * kDegree;
  const double sr = std::sin(r), cr = std::cos(r);
  switch (static_cast<unsigned>(q) & 3U) {
    case 0U: s = sr, c = cr; break;
    case 1U: s = cr, c = -sr; break;
    case 2U: s = -sr, c = -cr; break;
    default: s = -cr, c = sr; break;
  }
  c += 0.0;
  if (s == 0) s = std::copysign(0.0, x);
}

// Sum of c[l] sin(2 l sigma), l = 1 .. n, from sin and cos of sigma (Clenshaw).
double SineSeries(double s, double c, const double* coeff, int n) {
  const double ar = 2 * (c - s) * (c + s);  // 2 cos(2 sigma)
  double b1 = 0, b2 = 0;
  for (int l = n; l >= 1; --l) {
    const double b0 = ar * b1 - b2 + coeff[l];
    b2 = b1;
    b1 = b0;
  }
  return 2 * s * c * b1;
}

// The distance integral I1: A1 - 1 and its sine series (eq. 17, 18).
double A1m1(double eps) {
  const double e2 = Sq(eps);
  return (e2 * (e2 * (e2 + 4) + 64) / 256 + eps) / (1 - eps);
}
Coefficients C1(double eps) {
  const double e2 = Sq(eps);
  Coefficients c{};
  double d = eps;
  c[1] = d * (e2 * (6 - e2) - 16) / 32;
  d *= eps;
  c[2] = d * (e2 * (64 - 9 * e2) - 128) / 2048;
  d *= eps;
  c[3] = d * (9 * e2 - 16) / 768;
  d *= eps;
  c[4] = d * (3 * e2 - 5) / 512;
  d *= eps;
  c[5] = -7 * d / 1280;
  d *= eps;
  c[6] = -7 * d / 2048;
  return c;
}

// The reduced-length integral I2: A2 - 1 and its sine series (eq. 42, 43).
double A2m1(double eps) {
  const double e2 = Sq(eps);
  return (e2 * (e2 * (-11 * e2 - 28) - 192) / 256 - eps) / (1 + eps);
}
Coefficients C2(double eps) {
  const double e2 = Sq(eps);
  Coefficients c{};
  double d = eps;
  c[1] = d * (e2 * (e2 + 2) + 16) / 32;
  d *= eps;
  c[2] = d * (e2 * (35 * e2 + 64) + 384) / 2048;
  d *= eps;
  c[3] = d * (15 * e2 + 80) / 768;
  d *= eps;
  c[4] = d * (7 * e2 + 35) / 512;
  d *= eps;
  c[5] = 63 * d / 1280;
  d *= eps;
  c[6] = 77 * d / 2048;
  return c;
}

// The longitude integral I3: A3 and its sine series (eq. 24, 25), for the
// flattening of this ellipsoid.
double A3(double eps) {
  constexpr double n = kN, n2 = kN * kN;
  return 1 - eps * ((1 - n) / 2 +
                    eps * ((1 + n / 2 - 3 * n2 / 2) / 4 +
                           eps * ((1 + 3 * n + n2) / 16 + eps * ((3 + 2 * n) / 64 + eps * 3 / 128))));
}
Coefficients C3(double eps) {
  constexpr double n = kN, n2 = kN * kN;
  const double e2 = eps * eps, e3 = e2 * eps, e4 = e3 * eps, e5 = e4 * eps;
  Coefficients c{};
  c[1] = (1 - n) / 4 * eps + (1 - n2) / 8 * e2 + (3 + 3 * n - n2) / 64 * e3 + (5 + 2 * n) / 128 * e4 + 3 * e5 / 128;
  c[2] = (2 - 3 * n + n2) / 32 * e2 + (3 - 2 * n - 3 * n2) / 64 * e3 + (3 + n) / 128 * e4 + 5 * e5 / 256;
  c[3] = (5 - 9 * n + 5 * n2) / 192 * e3 + (9 - 10 * n) / 384 * e4 + 7 * e5 / 512;
  c[4] = (7 - 14 * n) / 512 * e4 + 7 * e5 / 512;
  c[5] = 21 * e5 / 2560;
  return c;
}

// The parameter of the series for a geodesic whose azimuth at the equator
// has cosine calp0.
double Epsilon(double calp0) {
  const double k2 = Sq(calp0) * kEp2;
  return k2 / (2 * (1 + std::sqrt(1 + k2)) + k2);
}

struct Ends {
  double ssig1, csig1, dn1, ssig2, csig2, dn2;
};

// Distance and reduced length over the arc sig12, both in units of b.
void Lengths(double eps, double sig12, const Ends& e, double& s12b, double& m12b) {
  const Coefficients c1 = C1(eps), c2 = C2(eps);
  const double a1m1 = A1m1(eps), a2m1 = A2m1(eps);
  const double m0 = a1m1 - a2m1, a1 = 1 + a1m1, a2 = 1 + a2m1;
  const double b1 = SineSeries(e.ssig2, e.csig2, c1.data(), kOrder) - SineSeries(e.ssig1, e.csig1, c1.data(), kOrder);
  const double b2 = SineSeries(e.ssig2, e.csig2, c2.data(), kOrder) - SineSeries(e.ssig1, e.csig1, c2.data(), kOrder);
  s12b = a1 * (sig12 + b1);
  const double j12 = m0 * sig12 + (a1 * b1 - a2 * b2);
  m12b = e.dn2 * (e.csig1 * e.ssig2) - e.dn1 * (e.ssig1 * e.csig2) - e.csig1 * e.csig2 * j12;
}

// The root of k^4 + 2 k^3 - (x^2 + y^2 - 1) k^2 - 2 y^2 k - y^2 = 0 that
// starts the search near the antipode (eq. 55).
double Astroid(double x, double y) {
  const double p = Sq(x), q = Sq(y), r = (p + q - 1) / 6;
  if (q == 0 && r <= 0) return 0;
  const double s = p * q / 4, r2 = Sq(r), r3 = r * r2;
  const double disc = s * (s + 2 * r3);
  double u = r;
  if (disc >= 0) {
    double t3 = s + r3;
    t3 += t3 < 0 ? -std::sqrt(disc) : std::sqrt(disc);
    const double t = std::cbrt(t3);
    u += t + (t != 0 ? r2 / t : 0);
  } else {
    const double ang = std::atan2(std::sqrt(-disc), -(s + r3));
    u += 2 * r * std::cos(ang / 3);
  }
  const double v = std::sqrt(Sq(u) + q);
  const double uv = u < 0 ? q / (v - u) : u + v;
  const double w = (uv - q) / (2 * v);
  return uv / (std::sqrt(uv + Sq(w)) + w);
}

// The two ends as reduced latitudes, after the symmetries have put the
// first point in the south, at least as far from the equator as the second.
struct Latitudes {
  double sbet1, cbet1, dn1, sbet2, cbet2, dn2;
};

struct Azimuths {
  double salp1 = 0, calp1 = 0, salp2 = 0, calp2 = 0;
};

// A first azimuth at the first point (section 4, and eq. 56 near the
// antipode). Returns the arc length when the line is short enough to be
// solved at once (its azimuths and dnm then set too), else -1.
double InverseStart(const Latitudes& b, double lam12, double slam12, double clam12, Azimuths& az, double& dnm) {
  const double sbet12 = b.sbet2 * b.cbet1 - b.cbet2 * b.sbet1;
  const double cbet12 = b.cbet2 * b.cbet1 + b.sbet2 * b.sbet1;
  const double sbet12a = b.sbet2 * b.cbet1 + b.cbet2 * b.sbet1;
  const bool shortLine = cbet12 >= 0 && sbet12 < 0.5 && b.cbet2 * lam12 < 0.5;
  double somg12 = slam12, comg12 = clam12;
  if (shortLine) {
    double sbetm2 = Sq(b.sbet1 + b.sbet2);
    sbetm2 /= sbetm2 + Sq(b.cbet1 + b.cbet2);
    dnm = std::sqrt(1 + kEp2 * sbetm2);
    const double omg12 = lam12 / (kF1 * dnm);
    somg12 = std::sin(omg12);
    comg12 = std::cos(omg12);
  }
  az.salp1 = b.cbet2 * somg12;
  az.calp1 = comg12 >= 0 ? sbet12 + b.cbet2 * b.sbet1 * Sq(somg12) / (1 + comg12)
                         : sbet12a - b.cbet2 * b.sbet1 * Sq(somg12) / (1 - comg12);
  const double ssig12 = std::hypot(az.salp1, az.calp1);
  const double csig12 = b.sbet1 * b.sbet2 + b.cbet1 * b.cbet2 * comg12;
  double sig12 = -1;
  if (shortLine && ssig12 < kEtol2) {
    // Really short: the spherical solution with the mean radius.
    az.salp2 = b.cbet1 * somg12;
    az.calp2 = sbet12 - b.cbet1 * b.sbet2 * (comg12 >= 0 ? Sq(somg12) / (1 + comg12) : 1 - comg12);
    Normalise(az.salp2, az.calp2);
    sig12 = std::atan2(ssig12, csig12);
  } else if (std::fabs(kN) > 0.1 || csig12 >= 0 || ssig12 >= 6 * std::fabs(kN) * kPi * Sq(b.cbet1)) {
    // The spherical start is good enough.
  } else {
    // Near the antipode: in coordinates where it is the origin.
    const double lam12x = std::atan2(-slam12, -clam12);  // lam12 - pi
    const double lamscale = kF * b.cbet1 * A3(Epsilon(b.sbet1)) * kPi;
    const double betscale = lamscale * b.cbet1;
    const double x = lam12x / lamscale, y = sbet12a / betscale;
    if (y > -kTol1 && x > -1 - kXThresh) {
      az.salp1 = std::min(1.0, -x);
      az.calp1 = -std::sqrt(1 - Sq(az.salp1));
    } else {
      const double k = Astroid(x, y);
      const double omg12a = lamscale * (-x * k / (1 + k));
      somg12 = std::sin(omg12a);
      comg12 = -std::cos(omg12a);
      az.salp1 = b.cbet2 * somg12;
      az.calp1 = sbet12a - b.cbet2 * b.sbet1 * Sq(somg12) / (1 - comg12);
    }
  }
  if (az.salp1 > 0) {
    Normalise(az.salp1, az.calp1);
  } else {
    az.salp1 = 1;
    az.calp1 = 0;
  }
  return sig12;
}

// The geodesic leaving the first point with azimuth alp1: how far its
// longitude at the second point's latitude misses lam12 (sines and cosines
// of lam12 given), with what the lengths then need.
struct Trial {
  double v = 0;    // longitude missed, radians
  double dv = 0;   // its derivative by alp1
  double sig12 = 0, eps = 0;
  Ends ends{};
  double salp2 = 0, calp2 = 0;
};

Trial Lambda12(const Latitudes& b, double salp1, double calp1, double slam120, double clam120, bool withDerivative) {
  Trial t;
  if (b.sbet1 == 0 && calp1 == 0) calp1 = -kTiny;  // not the equator itself (handled before)
  const double salp0 = salp1 * b.cbet1;                // sin of the azimuth at the equator
  const double calp0 = std::hypot(calp1, salp1 * b.sbet1);
  double ssig1 = b.sbet1, csig1 = calp1 * b.cbet1;
  const double somg1 = salp0 * b.sbet1, comg1 = calp1 * b.cbet1;
  Normalise(ssig1, csig1);
  t.salp2 = b.cbet2 != b.cbet1 ? salp0 / b.cbet2 : salp1;
  t.calp2 = b.cbet2 != b.cbet1 || std::fabs(b.sbet2) != -b.sbet1
                ? std::sqrt(Sq(calp1 * b.cbet1) + (b.cbet1 < -b.sbet1 ? (b.cbet2 - b.cbet1) * (b.cbet1 + b.cbet2)
                                                                        : (b.sbet1 - b.sbet2) * (b.sbet1 + b.sbet2))) /
                      b.cbet2
                : std::fabs(calp1);
  double ssig2 = b.sbet2, csig2 = t.calp2 * b.cbet2;
  const double somg2 = salp0 * b.sbet2, comg2 = t.calp2 * b.cbet2;
  Normalise(ssig2, csig2);
  t.sig12 = std::atan2(std::max(0.0, csig1 * ssig2 - ssig1 * csig2) + 0.0, csig1 * csig2 + ssig1 * ssig2);
  const double somg12 = std::max(0.0, comg1 * somg2 - somg1 * comg2) + 0.0;
  const double comg12 = comg1 * comg2 + somg1 * somg2;
  const double eta = std::atan2(somg12 * clam120 - comg12 * slam120, comg12 * clam120 + somg12 * slam120);
  t.eps = Epsilon(calp0);
  const Coefficients c3 = C3(t.eps);
  const double b312 = SineSeries(ssig2, csig2, c3.data(), kOrder - 1) - SineSeries(ssig1, csig1, c3.data(), kOrder - 1);
  const double domg12 = -kF * A3(t.eps) * salp0 * (t.sig12 + b312);
  t.v = eta + domg12;
  t.ends = {ssig1, csig1, b.dn1, ssig2, csig2, b.dn2};
  if (withDerivative) {
    if (t.calp2 == 0) {
      t.dv = -2 * kF1 * b.dn1 / b.sbet1;
    } else {
      double s12b = 0, m12b = 0;
      Lengths(t.eps, t.sig12, t.ends, s12b, m12b);
      t.dv = m12b * kF1 / (t.calp2 * b.cbet2);
    }
  }
  return t;
}

double Azimuth(double s, double c) {
  const double a = std::atan2(s, c);
  return a < 0 ? a + 2 * kPi : a;
}

}  // namespace

GeodesicPath Wgs84Inverse(double lat1r, double lon1r, double lat2r, double lon2r) {
  // Longitude difference in [0, 180] degrees, its sign kept aside.
  double lon12 = std::remainder((lon2r - lon1r) / kDegree, 360.0);
  int lonsign = std::signbit(lon12) ? -1 : 1;
  lon12 = AngRound(lon12 * lonsign);
  const double lon12s = 180 - lon12;
  const double lam12 = lon12 * kDegree;
  double slam12 = 0, clam12 = 0;
  SinCosDeg(lon12, slam12, clam12);

  // The first point the one further from the equator, and in the south.
  double lat1 = AngRound(std::clamp(lat1r / kDegree, -90.0, 90.0));
  double lat2 = AngRound(std::clamp(lat2r / kDegree, -90.0, 90.0));
  const int swapp = std::fabs(lat1) < std::fabs(lat2) ? -1 : 1;
  if (swapp < 0) {
    lonsign = -lonsign;
    std::swap(lat1, lat2);
  }
  const int latsign = std::signbit(lat1) ? 1 : -1;
  lat1 *= latsign;
  lat2 *= latsign;

  Latitudes b{};
  SinCosDeg(lat1, b.sbet1, b.cbet1);
  b.sbet1 *= kF1;
  Normalise(b.sbet1, b.cbet1);
  b.cbet1 = std::max(kTiny, b.cbet1);
  SinCosDeg(lat2, b.sbet2, b.cbet2);
  b.sbet2 *= kF1;
  Normalise(b.sbet2, b.cbet2);
  b.cbet2 = std::max(kTiny, b.cbet2);
  // Latitudes of equal size made exactly equal, for the symmetric cases.
  if (b.cbet1 < -b.sbet1) {
    if (b.cbet2 == b.cbet1) b.sbet2 = std::copysign(b.sbet1, b.sbet2);
  } else if (std::fabs(b.sbet2) == -b.sbet1) {
    b.cbet2 = b.cbet1;
  }
  b.dn1 = std::sqrt(1 + kEp2 * Sq(b.sbet1));
  b.dn2 = std::sqrt(1 + kEp2 * Sq(b.sbet2));

  Azimuths az;
  double s12 = 0;
  bool meridian = lat1 == -90 || slam12 == 0;
  if (meridian) {
    // Along a meridian, over a pole when the longitudes differ by 180.
    az = {slam12, clam12, 0, 1};
    const Ends e{b.sbet1, az.calp1 * b.cbet1, b.dn1, b.sbet2, az.calp2 * b.cbet2, b.dn2};
    const double sig12 =
        std::atan2(std::max(0.0, e.csig1 * e.ssig2 - e.ssig1 * e.csig2) + 0.0, e.csig1 * e.csig2 + e.ssig1 * e.ssig2);
    double s12b = 0, m12b = 0;
    Lengths(kN, sig12, e, s12b, m12b);
    // Past a conjugate point the meridian is no longer the shortest path.
    if (sig12 < 1 || m12b >= 0) {
      if (sig12 < 3 * kTiny || (sig12 < kTol0 && (s12b < 0 || m12b < 0))) s12b = 0;
      s12 = s12b * kB;
    } else {
      meridian = false;
    }
  }
  if (!meridian && b.sbet1 == 0 && lon12s >= kF * 180) {
    // Along the equator.
    az = {1, 0, 1, 0};
    s12 = kA * lam12;
  } else if (!meridian) {
    double dnm = 0;
    const double sig12 = InverseStart(b, lam12, slam12, clam12, az, dnm);
    if (sig12 >= 0) {
      s12 = sig12 * kB * dnm;
    } else {
      // Newton's method on alp1, kept inside a bracket and falling back on
      // bisection when a step would leave it.
      double salp1a = kTiny, calp1a = 1, salp1b = kTiny, calp1b = -1;
      bool tripn = false, tripb = false;
      Trial t;
      for (int step = 0;; ++step) {
        t = Lambda12(b, az.salp1, az.calp1, slam12, clam12, step < kNewtonSteps);
        if (tripb || !(std::fabs(t.v) >= (tripn ? 8 : 1) * kTol0) || step == kAllSteps) break;
        if (t.v > 0 && (step > kNewtonSteps || az.calp1 / az.salp1 > calp1b / salp1b)) {
          salp1b = az.salp1, calp1b = az.calp1;
        } else if (t.v < 0 && (step > kNewtonSteps || az.calp1 / az.salp1 < calp1a / salp1a)) {
          salp1a = az.salp1, calp1a = az.calp1;
        }
        if (step < kNewtonSteps && t.dv > 0) {
          const double dalp1 = -t.v / t.dv;
          if (std::fabs(dalp1) < kPi) {
            const double sdalp1 = std::sin(dalp1), cdalp1 = std::cos(dalp1);
            const double nsalp1 = az.salp1 * cdalp1 + az.calp1 * sdalp1;
            if (nsalp1 > 0) {
              az.calp1 = az.calp1 * cdalp1 - az.salp1 * sdalp1;
              az.salp1 = nsalp1;
              Normalise(az.salp1, az.calp1);
              tripn = std::fabs(t.v) <= 16 * kTol0;
              continue;
            }
          }
        }
        az.salp1 = (salp1a + salp1b) / 2;
        az.calp1 = (calp1a + calp1b) / 2;
        Normalise(az.salp1, az.calp1);
        tripn = false;
        tripb = std::fabs(salp1a - az.salp1) + (calp1a - az.calp1) < kTolB ||
                std::fabs(az.salp1 - salp1b) + (az.calp1 - calp1b) < kTolB;
      }
      az.salp2 = t.salp2;
      az.calp2 = t.calp2;
      double s12b = 0, m12b = 0;
      Lengths(t.eps, t.sig12, t.ends, s12b, m12b);
      s12 = s12b * kB;
    }
  }

  // Back from the symmetries to the points as given.
  if (swapp < 0) {
    std::swap(az.salp1, az.salp2);
    std::swap(az.calp1, az.calp2);
  }
  az.salp1 *= swapp * lonsign;
  az.calp1 *= swapp * latsign;
  az.salp2 *= swapp * lonsign;
  az.calp2 *= swapp * latsign;
  return {s12 / 1000, Azimuth(az.salp1, az.calp1), Azimuth(az.salp2, az.calp2)};
}

double BackBearing(const GeodesicPath& path) { return std::fmod(path.azimuth2 + kPi, 2 * kPi); }
