#include "astro/refraction.h"

#include <erfa.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDeg = kPi / 180;

// The join between the ray through the model atmosphere and ERFA's formula,
// and the spacing of the grid below it (apparent elevation, radians).
constexpr double kJoinFrom = 10 * kDeg;
constexpr double kJoinTo = 15 * kDeg;
constexpr double kStep = 0.1 * kDeg;

// The model atmosphere (heights in km above the station).
constexpr double kEarthRadiusKm = 6371.0;
constexpr double kLapseKPerKm = 6.5;
constexpr double kTropopauseKm = 11.0;
constexpr double kTopKm = 80.0;  // the air above adds nothing that shows
// g M / R for dry air: K per km of the hydrostatic pressure decrease.
constexpr double kGravityKPerKm = 9.80665 * 28.9644 / 8.314462618;
constexpr double kPressureExponent = kGravityKPerKm / kLapseKPerKm;
constexpr double kVapourExponent = 18.36;

// The refractivity (n - 1) of moist air for radio waves from the total
// pressure and the water-vapour pressure (hPa) at temperature tk (K): the
// formula ERFA's radio refraction constants are built on (after Rueger 2002).
constexpr double kDryTerm = 77.6890e-6;
constexpr double kWetTerm = 6.3938e-6;
constexpr double kWetDipole = 0.375463;
double Refractivity(double p, double pw, double tk) { return (kDryTerm * p - (kWetTerm - kWetDipole / tk) * pw) / tk; }

// Water-vapour pressure (hPa) at the station: the saturation pressure of Gill
// (1982) scaled by the relative humidity as Crane (1976) gives it, as ERFA's
// constants take it.
double VapourPressure(double p, double tc, double rh) {
  if (p <= 0) return 0;
  const double saturation =
      std::pow(10.0, (0.7859 + 0.03477 * tc) / (1.0 + 0.00412 * tc)) * (1.0 + p * (4.5e-6 + 6e-10 * tc * tc));
  return rh * saturation / (1.0 - (1.0 - rh) * saturation / p);
}

// The refractivity and its change with height through the model atmosphere.
class ModelAir {
 public:
  struct Point {
    double n;      // refractivity n - 1
    double slope;  // d(n - 1) / dx, per km
  };

  ModelAir(double p0, double pw0, double t0)
      : p0_(p0),
        pw0_(pw0),
        t0_(t0),
        tropopause_(Troposphere(kTropopauseKm)),
        scale_((t0 - kLapseKPerKm * kTropopauseKm) / kGravityKPerKm) {}

  Point At(double x) const {
    if (x < kTropopauseKm) return Troposphere(x);
    // Above the tropopause the air is isothermal: everything falls with the
    // pressure's scale height.
    const double n = tropopause_.n * std::exp(-(x - kTropopauseKm) / scale_);
    return {n, -n / scale_};
  }

 private:
  Point Troposphere(double x) const {
    const double t = t0_ - kLapseKPerKm * x;
    const double ratio = t / t0_;
    const double p = p0_ * std::pow(ratio, kPressureExponent);
    const double pw = pw0_ * std::pow(ratio, kVapourExponent);
    // d(n - 1)/dT with p ~ T^kPressureExponent and pw ~ T^kVapourExponent.
    const double perKelvin =
        (kDryTerm * p * (kPressureExponent - 1) - kWetTerm * pw * (kVapourExponent - 1)) / (t * t) +
        kWetDipole * pw * (kVapourExponent - 2) / (t * t * t);
    return {Refractivity(p, pw, t), -kLapseKPerKm * perKelvin};
  }

  double p0_, pw0_, t0_;  // hPa, hPa, K at the station
  Point tropopause_;
  double scale_;  // km, above the tropopause
};

// Gauss-Legendre nodes and weights on [0, 1].
template <int N>
struct GaussLegendre {
  std::array<double, N> x{}, w{};
  GaussLegendre() {
    for (int i = 0; i < N; ++i) {
      double z = std::cos(kPi * (i + 0.75) / (N + 0.5));
      double dp = 1;
      for (int iter = 0; iter < 100; ++iter) {
        double p0 = 1, p1 = z;
        for (int k = 2; k <= N; ++k) {
          const double p2 = ((2 * k - 1) * z * p1 - (k - 1) * p0) / k;
          p0 = p1;
          p1 = p2;
        }
        dp = N * (z * p1 - p0) / (z * z - 1);
        const double dz = p1 / dp;
        z -= dz;
        if (std::fabs(dz) < 1e-15) break;
      }
      x[i] = 0.5 * (1 - z);
      w[i] = 1.0 / ((1 - z * z) * dp * dp);
    }
  }
};

// The bending (radians) of a ray leaving the station at apparent elevation a
// (radians, 0 or above) on its way out of the atmosphere:
//   integral of -n'(x) / (n tan phi) dx, cos phi = r n(0) cos a / ((r + x) n(x)).
// Near the horizon the integrand has a square-root singularity at the ground;
// the variable w with x = (w^2 + 2 w a) / (2 k), k the curvature of the ray
// relative to the ground, takes it away, so that a few Gauss points are exact.
double RayBending(const ModelAir& air, double a) {
  static const GaussLegendre<16> gauss;
  const double r = kEarthRadiusKm;
  const ModelAir::Point ground = air.At(0);
  const double n0 = 1 + ground.n;
  const double k = std::max(1 / r + ground.slope / n0, 0.1 / r);
  const double lift = 2 * std::pow(std::sin(a / 2), 2);  // 1 - cos a
  auto wOf = [&](double x) { return -a + std::sqrt(a * a + 2 * k * x); };
  auto panel = [&](double from, double to) {
    double sum = 0;
    for (int i = 0; i < 16; ++i) {
      const double w = from + (to - from) * gauss.x[i];
      const double x = (w * w + 2 * w * a) / (2 * k);
      const ModelAir::Point here = air.At(x);
      const double n = 1 + here.n;
      const double outer = (r + x) * n;
      // (r + x) n - r n(0) cos a, without the cancellation of the plain form.
      const double gap = std::max(x * n + r * (here.n - ground.n) + r * n0 * lift, 1e-300);
      const double c = 1 - gap / outer;
      const double tanPhi = std::sqrt(gap / outer * (1 + c)) / c;
      sum += gauss.w[i] * (-here.slope) / (n * tanPhi) * (w + a) / k;
    }
    return sum * (to - from);
  };
  const double wTropopause = wOf(kTropopauseKm);
  return panel(0, wTropopause) + panel(wTropopause, wOf(kTopKm));
}

}  // namespace

RadioRefraction::RadioRefraction(const SurfaceWeather& weather) {
  const double p = std::clamp(weather.pressureHpa, 0.0, 2000.0);
  const double tc = std::clamp(weather.temperatureC, -60.0, 60.0);
  const double rh = std::clamp(weather.humidityPct / 100, 0.0, 1.0);
  // Any wavelength above 100 micrometres gives the radio constants.
  eraRefco(p, tc, rh, 1e6, &a_, &b_);

  const ModelAir air(p, VapourPressure(p, tc, rh), tc + 273.15);
  auto erfaBending = [&](double e) {
    const double cot = 1 / std::tan(e);
    return a_ * cot + b_ * cot * cot * cot;
  };
  // Ray through the model atmosphere below the join, ERFA's formula above it,
  // and a smooth step between.
  auto joined = [&](double e) {
    if (e <= kJoinFrom) return RayBending(air, e);
    if (e >= kJoinTo) return erfaBending(e);
    const double s = (e - kJoinFrom) / (kJoinTo - kJoinFrom);
    const double w = s * s * (3 - 2 * s);
    return (1 - w) * RayBending(air, e) + w * erfaBending(e);
  };
  const int nodes = static_cast<int>(std::lround(kJoinTo / kStep)) + 1;
  const double h = 1e-5;
  bending_.resize(nodes);
  slope_.resize(nodes);
  for (int i = 0; i < nodes; ++i) {
    const double e = i * kStep;
    bending_[i] = joined(e);
    // At the horizon the slope is the one from above, which the straight
    // line below continues.
    slope_[i] = i == 0 ? (-3 * bending_[0] + 4 * joined(h) - joined(2 * h)) / (2 * h)
                       : (joined(e + h) - joined(e - h)) / (2 * h);
  }
  lowestApparent_ = Solve(kLowestTrueDeg * kDeg);
  lowestBending_ = At(lowestApparent_).bending;
}

RadioRefraction::Value RadioRefraction::At(double e) const {
  if (e < 0) return {bending_[0] + slope_[0] * e, slope_[0]};
  if (e >= kJoinTo) {
    const double cot = 1 / std::tan(e);
    const double sin = std::sin(e);
    return {a_ * cot + b_ * cot * cot * cot, -(a_ + 3 * b_ * cot * cot) / (sin * sin)};
  }
  const size_t i = std::min(static_cast<size_t>(e / kStep), bending_.size() - 2);
  const double t = (e - i * kStep) / kStep;
  const double t2 = t * t, t3 = t2 * t;
  const double y0 = bending_[i], y1 = bending_[i + 1];
  const double m0 = slope_[i] * kStep, m1 = slope_[i + 1] * kStep;
  const double value = (2 * t3 - 3 * t2 + 1) * y0 + (t3 - 2 * t2 + t) * m0 + (-2 * t3 + 3 * t2) * y1 + (t3 - t2) * m1;
  const double slope =
      ((6 * t2 - 6 * t) * y0 + (3 * t2 - 4 * t + 1) * m0 + (-6 * t2 + 6 * t) * y1 + (3 * t2 - 2 * t) * m1) / kStep;
  return {value, slope};
}

double RadioRefraction::Solve(double trueEl) const {
  // Solve e - bending(e) = trueEl; the bending falls with the elevation, so
  // Newton's steps are safe.
  double e = trueEl + At(std::max(trueEl, 0.0)).bending;
  for (int i = 0; i < 50; ++i) {
    const Value v = At(e);
    const double miss = e - v.bending - trueEl;
    e -= miss / (1 - v.slope);
    if (std::fabs(miss) < 1e-14) break;
  }
  return e;
}

double RadioRefraction::BendingAt(double apparentDeg) const { return At(apparentDeg * kDeg).bending / kDeg; }

double RadioRefraction::ApparentFromTrue(double trueDeg) const {
  const double trueEl = trueDeg * kDeg;
  if (trueEl < kLowestTrueDeg * kDeg) return (trueEl + lowestBending_) / kDeg;
  return Solve(trueEl) / kDeg;
}

double RadioRefraction::TrueFromApparent(double apparentDeg) const {
  const double e = apparentDeg * kDeg;
  if (e < lowestApparent_) return (e - lowestBending_) / kDeg;
  return (e - At(e).bending) / kDeg;
}
