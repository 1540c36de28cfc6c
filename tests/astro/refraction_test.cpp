// Radio refraction against published figures and an independent ray trace,
// and the shape of the joined model: no step, no kink, and true and apparent
// elevations that undo each other.
#include "astro/refraction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDeg = kPi / 180;

// --- Independent figures -------------------------------------------------

// Radio refractivity N (n - 1, times 1e6) of Recommendation ITU-R P.453-14,
// eq. (1)-(2): N = 77.6 / T (P + 4810 e / T), P total pressure and e water
// vapour pressure in hPa, T in K.
double ItuRefractivity(double p, double e, double tk) { return 77.6 / tk * (p + 4810 * e / tk); }

// Saturation vapour pressure over water, ITU-R P.453-14 eq. (9)-(10), hPa.
double ItuSaturation(double p, double tc) {
  const double ef = 1 + 1e-4 * (7.2 + p * (0.0320 + 5.9e-6 * tc * tc));
  return ef * 6.1121 * std::exp((18.678 - tc / 234.5) * tc / (tc + 257.14));
}

// The surface of the mean annual global reference atmosphere of ITU-R
// P.835-6: 1013.25 hPa, 15 C and 7.5 g/m^3 of water vapour, which gives
// e = rho T / 216.7 hPa (P.453-14 eq. 4) and so the relative humidity.
SurfaceWeather StandardAir() {
  const double e = 7.5 * 288.15 / 216.7;
  return {1013.25, 15, 100 * e / ItuSaturation(1013.25, 15)};
}

// A warm humid summer afternoon.
const SurfaceWeather kWarmHumid{1010, 30, 80};

// Ray bending for the reference atmosphere, Recommendation ITU-R P.834-9
// eq. (9), at apparent elevation theta (degrees) for a station at sea level:
// tau = 1 / (1.314 + 0.6437 theta + 0.02869 theta^2) degrees. Derived for
// elevations up to 10 degrees.
double ItuBending(double theta) { return 1 / (1.314 + 0.6437 * theta + 0.02869 * theta * theta); }

// At moderate elevations refraction depends only on the index of refraction
// at the station: R = (n0 - 1) cot(elevation) to first order (Laplace; see
// R. M. Green, Spherical Astronomy, 1985, sec. 4.3). The second-order term
// makes it some 0.004 deg too large at 10 degrees.
double FirstOrderBending(double n0minus1, double elevationDeg) {
  return n0minus1 / std::tan(elevationDeg * kDeg) / kDeg;
}

// A ray traced through the standard model troposphere of Hohenkerk and
// Sinclair (HM Nautical Almanac Office Technical Note 63, 1985; the
// Explanatory Supplement to the Astronomical Almanac, 1992, sec. 3.281):
// temperature falling 6.5 K/km to 11 km and constant above, hydrostatic
// pressure, water vapour falling as (T/T0)^18.36, here with the ITU-R P.453
// refractivity. The bending follows from Bouguer's invariant n r cos e = K
// alone: the ray's direction is e - psi, psi the angle it travels round the
// Earth's centre, d psi / dr = K / (r sqrt(n^2 r^2 - K^2)), so the bending is
// a - e(top) + psi(top). Simpson's rule in u with r = r0 + u^2 (km).
double TracedBending(const SurfaceWeather& w, double apparentDeg) {
  const double r0 = 6371, g = 9.80665 * 28.9644 / 8.314462618, lapse = 6.5, ht = 11, top = 100;
  const double t0 = w.temperatureC + 273.15, p0 = w.pressureHpa;
  const double e0 = w.humidityPct / 100 * ItuSaturation(p0, w.temperatureC);
  auto refractivity = [&](double x) {  // n - 1 at height x km
    const double t = t0 - lapse * std::min(x, ht);
    double p = p0 * std::pow(t / t0, g / lapse), e = e0 * std::pow(t / t0, 18.36);
    if (x > ht) {
      const double fall = std::exp(-g * (x - ht) / t);
      p *= fall;
      e *= fall;
    }
    return 1e-6 * ItuRefractivity(p, e, t);
  };
  const double a = apparentDeg * kDeg;
  const double n0 = 1 + refractivity(0);
  const double k = n0 * r0 * std::cos(a);
  auto integrand = [&](double u) {
    const double x = u * u, n = 1 + refractivity(x), r = r0 + x;
    // n r - K, free of the cancellation of the plain difference.
    const double gap = (n - n0) * r + n0 * x + n0 * r0 * 2 * std::pow(std::sin(a / 2), 2);
    if (gap <= 0) {  // the ground: the limit of 2u K / (r sqrt(2 K gap)) as u -> 0
      const double h = 1e-6, gh = (1 + refractivity(h) - n0) * (r0 + h) + n0 * h;
      return 2 * k / (r0 * std::sqrt(2 * k * gh / h));
    }
    return 2 * u * k / (r * std::sqrt(gap * (n * r + k)));
  };
  const int steps = 200000;
  const double umax = std::sqrt(top), du = umax / steps;
  double sum = integrand(0) + integrand(umax);
  for (int i = 1; i < steps; ++i) sum += (i % 2 ? 4 : 2) * integrand(i * du);
  const double psi = sum * du / 3;
  const double eTop = std::acos(k / ((1 + refractivity(top)) * (r0 + top)));
  return (a - eTop + psi) / kDeg;
}

// Within 0.01 degree above 5 degrees, 0.03 degree below.
double Tolerance(double elevationDeg) { return elevationDeg >= 5 ? 0.01 : 0.03; }

TEST(RadioRefraction, StandardAirMatchesTheItuReferenceAtmosphere) {
  const SurfaceWeather air = StandardAir();
  const RadioRefraction model(air);
  // ITU-R P.834-9 eq. (9) where it is derived (its atmosphere has a surface
  // refractivity of 315, this air 318).
  for (double e : {0.0, 2.0, 5.0, 10.0}) EXPECT_NEAR(model.BendingAt(e), ItuBending(e), Tolerance(e)) << e << " deg";
  const double e = 7.5 * 288.15 / 216.7;
  const double n0 = 1e-6 * ItuRefractivity(air.pressureHpa, e, 288.15);
  for (double el : {10.0, 20.0, 45.0})
    EXPECT_NEAR(model.BendingAt(el), FirstOrderBending(n0, el), Tolerance(el)) << el << " deg";
  // The printed figure itself: 0.761 deg at the horizon, 0.190 at 5 deg.
  EXPECT_NEAR(ItuBending(0), 0.761, 0.0005);
  EXPECT_NEAR(ItuBending(5), 0.190, 0.0005);
}

TEST(RadioRefraction, WarmHumidDayMatchesATracedRay) {
  const RadioRefraction model(kWarmHumid);
  for (double e : {0.0, 2.0, 5.0, 10.0, 20.0, 45.0})
    EXPECT_NEAR(model.BendingAt(e), TracedBending(kWarmHumid, e), Tolerance(e)) << e << " deg";
  const double e0 = 0.8 * ItuSaturation(1010, 30);
  const double n0 = 1e-6 * ItuRefractivity(1010, e0, 303.15);
  for (double el : {10.0, 20.0, 45.0})
    EXPECT_NEAR(model.BendingAt(el), FirstOrderBending(n0, el), Tolerance(el)) << el << " deg";
  // The water vapour is what matters at radio frequencies: this day lifts a
  // Moon on the horizon by over half as much again as the standard air.
  EXPECT_GT(model.BendingAt(0), 1.5 * RadioRefraction(StandardAir()).BendingAt(0));
}

TEST(RadioRefraction, TheTracedRayAgreesWithTheItuFigures) {
  // The ray trace itself, for the standard air: within what the ITU formula
  // claims of its own atmosphere.
  for (double e : {0.0, 2.0, 5.0, 10.0})
    EXPECT_NEAR(TracedBending(StandardAir(), e), ItuBending(e), Tolerance(e)) << e << " deg";
}

// Across the horizon and both ends of the join (10 and 15 degrees) the
// refraction moves by small smooth steps: no jump, no kink.
TEST(RadioRefraction, JoinsWithoutAStep) {
  for (const SurfaceWeather& w : {StandardAir(), kWarmHumid, SurfaceWeather{700, -20, 30}}) {
    const RadioRefraction model(w);
    const double step = 0.001;
    double before = model.BendingAt(-0.9 - step), here = model.BendingAt(-0.9);
    for (double e = -0.9 + step; e < 30; e += step) {
      const double next = model.BendingAt(e);
      ASSERT_LT(std::fabs(next - here), 2 * step) << e;           // slope below 2 deg/deg
      ASSERT_LT(std::fabs(next - 2 * here + before), 2e-5) << e;  // no kink
      before = here;
      here = next;
    }
    for (double join : {0.0, 10.0, 15.0}) {
      EXPECT_NEAR(model.BendingAt(join - 1e-9), model.BendingAt(join + 1e-9), 1e-8) << join;
    }
  }
}

TEST(RadioRefraction, TrueAndApparentUndoEachOther) {
  for (const SurfaceWeather& w : {StandardAir(), kWarmHumid, SurfaceWeather{300, -40, 0}}) {
    const RadioRefraction model(w);
    double last = -1e9;
    for (double t = RadioRefraction::kLowestTrueDeg; t <= 90; t += 0.01) {
      const double a = model.ApparentFromTrue(t);
      ASSERT_GT(a, last) << t;  // the order of elevations is kept
      ASSERT_NEAR(model.TrueFromApparent(a), t, 1e-9) << t;
      ASSERT_NEAR(a - t, model.BendingAt(a), 1e-9) << t;
      last = a;
    }
    EXPECT_NEAR(model.ApparentFromTrue(90), 90, 1e-9);
    // Below the lowest true elevation the lift stays what it is there.
    const double lift = model.ApparentFromTrue(-1) + 1;
    for (double t : {-1.0001, -3.0, -20.0, -90.0}) {
      EXPECT_NEAR(model.ApparentFromTrue(t) - t, lift, 1e-9) << t;
      EXPECT_NEAR(model.TrueFromApparent(model.ApparentFromTrue(t)), t, 1e-9) << t;
    }
  }
}

TEST(RadioRefraction, NoAirNoRefraction) {
  const RadioRefraction model(SurfaceWeather{0, 10, 60});
  for (double t : {-5.0, -1.0, 0.0, 0.5, 3.0, 20.0, 89.0}) EXPECT_NEAR(model.ApparentFromTrue(t), t, 1e-12) << t;
}

}  // namespace
