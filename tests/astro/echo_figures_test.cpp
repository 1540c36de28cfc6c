// The echo's spread against an independent computation: points of the Moon's
// limb carried along by the IAU rotation model and by the model's own Moon
// positions, their range rates by finite differences of their distances, the
// spread the width of the Doppler shifts they give. Then the figures' sanity
// (frequency, the line of sight), the echo delay and the Moon's orientation
// against what is known of it (Cassini's laws, the face it turns to us).
#include "astro/echo_figures.h"

#include <erfa.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "astro/classic_model.h"
#include "astro/moon_rotation.h"
#include "astro/precise_model.h"
#include "astro_test_support.h"

namespace {

using V = Vec3;

V Add(const V& a, const V& b) { return {a[0] + b[0], a[1] + b[1], a[2] + b[2]}; }
V Scale(const V& a, double k) { return {a[0] * k, a[1] * k, a[2] * k}; }
double Dot(const V& a, const V& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
double Norm(const V& a) { return std::sqrt(Dot(a, a)); }
V Unit(const V& a) { return Scale(a, 1 / Norm(a)); }
V Cross(const V& a, const V& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
V Times(const Matrix3& m, const V& v) {
  return {Dot(m[0], v), Dot(m[1], v), Dot(m[2], v)};
}
V TimesTransposed(const Matrix3& m, const V& v) {
  return {m[0][0] * v[0] + m[1][0] * v[1] + m[2][0] * v[2], m[0][1] * v[0] + m[1][1] * v[1] + m[2][1] * v[2],
          m[0][2] * v[0] + m[1][2] * v[1] + m[2][2] * v[2]};
}

// TT of a UTC moment by ERFA's own time scales.
double TtOf(const UtcMoment& t) {
  int y = 0, m = 0, d = 0, ih = 0, im = 0;
  double fd = 0;
  eraJd2cal(2444238.5 + t.day, 0, &y, &m, &d, &fd);
  ih = static_cast<int>(t.hours);
  im = static_cast<int>((t.hours - ih) * 60);
  const double sec = (t.hours - ih) * 3600 - im * 60;
  double u1 = 0, u2 = 0, a1 = 0, a2 = 0, t1 = 0, t2 = 0;
  eraDtf2d("UTC", y, m, d, ih, im, sec, &u1, &u2);
  eraUtctai(u1, u2, &a1, &a2);
  eraTaitt(a1, a2, &t1, &t2);
  return t1 + t2;
}

// The Moon's body axes in the true equator and equinox of date.
Matrix3 BodyToDate(double tt) {
  const Matrix3 b = MoonBodyToIcrf(MoonOrientationAt(tt));
  double npb[3][3];
  eraPnm00b(tt, 0, npb);
  Matrix3 m{};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) m[i][j] = npb[i][0] * b[0][j] + npb[i][1] * b[1][j] + npb[i][2] * b[2][j];
  return m;
}

// The station-to-Moon vector (m, true equator of date) from the seam's
// range, the station's hour angle and declination of the Moon and the
// sidereal time its place carries.
V MoonFrom(const MoonView& v, const Sighting& s) {
  const double ra = v.place.ra + v.place.gha - s.gha;
  return Scale({std::cos(s.declination) * std::cos(ra), std::cos(s.declination) * std::sin(ra),
                std::sin(s.declination)},
               s.range);
}

UtcMoment Shift(const UtcMoment& t, double seconds) {
  UtcMoment u = t;
  u.hours += seconds / 3600;
  return u;  // the cases keep clear of midnight
}

struct Limb {
  double ownHz = 0, pathHz = 0;
};

// The Doppler widths of the limb: a ring of points on the Moon's surface
// around the line of sight, each fixed in the Moon's body and carried by its
// rotation, with the distance from each station at a second either side.
Limb LimbByFiniteDifferences(EphemerisModel& model, const UtcMoment& t, const Station& home, const Station& dx,
                             double hz) {
  constexpr double kDelta = 1;  // seconds
  constexpr int kPoints = 3600;
  const MoonView at = model.Moon(t, home, &dx, -hz);
  const MoonView before = model.Moon(Shift(t, -kDelta), home, &dx, -hz);
  const MoonView after = model.Moon(Shift(t, kDelta), home, &dx, -hz);
  const Matrix3 b0 = BodyToDate(TtOf(t));
  const Matrix3 bMinus = BodyToDate(TtOf(Shift(t, -kDelta))), bPlus = BodyToDate(TtOf(Shift(t, kDelta)));
  const V hM = MoonFrom(before, before.home), hP = MoonFrom(after, after.home);
  const V dM = MoonFrom(before, before.dx), dP = MoonFrom(after, after.dx);

  auto ring = [&](const V& axis, auto&& shift) {
    const V e1 = Unit(Cross(axis, {0, 0, 1})), e2 = Cross(axis, e1);
    double lo = 1e300, hi = -1e300;
    for (int k = 0; k < kPoints; ++k) {
      const double a = 2 * kPi * k / kPoints;
      const V p = Scale(Add(Scale(e1, std::cos(a)), Scale(e2, std::sin(a))), kMoonRadius);
      const V body = TimesTransposed(b0, p);
      const V pMinus = Times(bMinus, body), pPlus = Times(bPlus, body);
      const double f = shift(pMinus, pPlus);
      lo = std::min(lo, f);
      hi = std::max(hi, f);
    }
    return hi - lo;
  };
  auto rate = [&](const V& rM, const V& rP, const V& pM, const V& pP) {
    return (Norm(Add(rP, pP)) - Norm(Add(rM, pM))) / (2 * kDelta);
  };
  Limb l;
  const V uHome = Unit(MoonFrom(at, at.home)), uDx = Unit(MoonFrom(at, at.dx));
  l.ownHz = ring(uHome, [&](const V& pM, const V& pP) { return -2 * hz * rate(hM, hP, pM, pP) / kLightSpeed; });
  l.pathHz = ring(Unit(Add(uHome, uDx)), [&](const V& pM, const V& pP) {
    return -hz * (rate(hM, hP, pM, pP) + rate(dM, dP, pM, pP)) / kLightSpeed;
  });
  return l;
}

struct Case {
  const char* what;
  int y, mo, d, h, mi;
  double homeLat, homeLon, dxLat, dxLon;  // degrees
};

const Case kCases[] = {
    {"Cambridge - Boston, 2003", 2003, 4, 9, 20, 15, 52.21, 0.12, 42.36, -71.06},
    {"Melbourne - London, 2011", 2011, 11, 30, 8, 40, -37.81, 144.96, 51.5, -0.13},
    {"Tromso - Sydney, 2019", 2019, 6, 17, 3, 5, 69.65, 18.96, -33.87, 151.21},
    {"Quito - Cape Town, 2024", 2024, 9, 21, 2, 27, -0.18, -78.47, -33.92, 18.42},
    {"Reykjavik - Tokyo, 2031", 2031, 2, 28, 14, 50, 64.13, -21.9, 35.68, 139.69},
};

std::unique_ptr<EphemerisModel> Model(EphemerisKind k) {
  if (k == EphemerisKind::Precise) return std::make_unique<PreciseModel>();
  return std::make_unique<ClassicModel>();
}

class EchoSpread : public ::testing::TestWithParam<EphemerisKind> {};

TEST_P(EchoSpread, OwnAndPathSpreadMatchLimbPointsWithinOnePercent) {
  auto model = Model(GetParam());
  constexpr double kHz = 10368e6;
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    const Station home{Rad(c.homeLat), Rad(c.homeLon), 0}, dx{Rad(c.dxLat), Rad(c.dxLon), 0};
    const UtcMoment t = MomentOf(c.y, c.mo, c.d, c.h, c.mi, 0);
    const Limb limb = LimbByFiniteDifferences(*model, t, home, dx, kHz);
    const MoonView now = model->Moon(t, home, &dx, -kHz);
    const EchoFigures f = EchoFiguresAt(*model, t, home, &dx, -kHz, now);
    ASSERT_TRUE(f.haveDx);
    EXPECT_NEAR(f.spreadHz, limb.ownHz, 0.01 * limb.ownHz);
    EXPECT_NEAR(f.dxSpreadHz, limb.pathHz, 0.01 * limb.pathHz);
    // The two stations see different limbs: the path figure is its own.
    EXPECT_GT(std::fabs(f.dxSpreadHz - f.spreadHz), 0.02 * f.spreadHz);
  }
}

TEST_P(EchoSpread, ScalesWithFrequencyFromAFewHertzToHundreds) {
  auto model = Model(GetParam());
  const Station home{Rad(52.21), Rad(0.12), 0};
  // The Moon high over Cambridge, its apparent rotation well across the line.
  const UtcMoment t = MomentOf(2024, 3, 17, 19, 0, 0);
  auto spread = [&](double hz) {
    const MoonView now = model->Moon(t, home, nullptr, -hz);
    return EchoFiguresAt(*model, t, home, nullptr, -hz, now);
  };
  const EchoFigures vhf = spread(144e6), shf = spread(10368e6);
  EXPECT_FALSE(vhf.haveDx);
  EXPECT_NEAR(shf.spreadHz / vhf.spreadHz, 10368.0 / 144, 1e-9);
  EXPECT_GT(vhf.spreadHz, 1);
  EXPECT_LT(vhf.spreadHz, 10);
  EXPECT_GT(shf.spreadHz, 100);
  EXPECT_LT(shf.spreadHz, 1000);
}

TEST_P(EchoSpread, DelayIsTheRangeThereAndBackAtTheSpeedOfLight) {
  auto model = Model(GetParam());
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    const Station home{Rad(c.homeLat), Rad(c.homeLon), 0}, dx{Rad(c.dxLat), Rad(c.dxLon), 0};
    const UtcMoment t = MomentOf(c.y, c.mo, c.d, c.h, c.mi, 0);
    const MoonView now = model->Moon(t, home, &dx, -144e6);
    const EchoFigures f = EchoFiguresAt(*model, t, home, &dx, -144e6, now);
    EXPECT_NEAR(f.delayS, 2 * now.home.range / 299792458.0, 1e-12);
    EXPECT_NEAR(f.dxDelayS, (now.home.range + now.dx.range) / 299792458.0, 1e-12);
    EXPECT_GT(f.delayS, 2.4);
    EXPECT_LT(f.delayS, 2.7);
  }
}

INSTANTIATE_TEST_SUITE_P(BothModels, EchoSpread, ::testing::Values(EphemerisKind::Classic, EphemerisKind::Precise),
                         [](const auto& info) {
                           return info.param == EphemerisKind::Precise ? std::string("Precise") : "Classic";
                         });

// A sweep forward through time as the tables make it (the hours summed step
// by step, across midnight, with stretches left out and steps of other
// lengths) gives each moment's figures as the moment alone does.
class EchoSweepFigures : public ::testing::TestWithParam<EphemerisKind> {};

TEST_P(EchoSweepFigures, AreTheFiguresOfEachMomentAlone) {
  auto model = Model(GetParam());
  constexpr double kHz = 24048e6;
  const Station home{Rad(-37.5), Rad(145.08), 120}, dx{Rad(42.48), Rad(-71.04), 0};
  for (const Station* other : {&dx, static_cast<const Station*>(nullptr)}) {
    SCOPED_TRACE(other ? "with the DX station" : "home alone");
    EchoSweep sweep;
    UtcMoment t{MomentOf(2024, 3, 5, 0, 0, 0).day, 1E-13, 2024};
    double worst = 0;
    for (int step = 0; step < 2 * 1440; ++step) {
      // An hour left out now and then, and a stretch of 7-minute steps.
      const double minutes = step >= 1500 && step < 1600 ? 7 : 1;
      t.hours += minutes / 60;
      if (t.hours >= 24) {
        t.hours -= 24;
        t.day += 1;
      }
      if (step % 500 < 60) continue;
      const MoonView now = model->Moon(t, home, other, -kHz);
      const EchoFigures swept = EchoFiguresAt(*model, t, home, other, -kHz, now, &sweep);
      const EchoFigures alone = EchoFiguresAt(*model, t, home, other, -kHz, now);
      ASSERT_EQ(swept.haveDx, alone.haveDx);
      EXPECT_EQ(swept.delayS, alone.delayS);
      EXPECT_EQ(swept.dxDelayS, alone.dxDelayS);
      worst = std::max(worst, std::fabs(swept.spreadHz - alone.spreadHz) / alone.spreadHz);
      if (other) worst = std::max(worst, std::fabs(swept.dxSpreadHz - alone.dxSpreadHz) / alone.dxSpreadHz);
    }
    EXPECT_LT(worst, 1e-9);
  }
}

INSTANTIATE_TEST_SUITE_P(BothModels, EchoSweepFigures,
                         ::testing::Values(EphemerisKind::Classic, EphemerisKind::Precise),
                         [](const auto& info) {
                           return info.param == EphemerisKind::Precise ? std::string("Precise") : "Classic";
                         });

TEST(EchoSpreadFormula, ZeroOnlyWhereTheRotationLiesAlongTheLineOfSight) {
  const V u = Unit({0.3, -0.5, 0.8});
  const V across = Unit(Cross(u, {1, 0, 0}));
  constexpr double w = 1e-6, hz = 1e9;
  EXPECT_NEAR(OwnEchoSpreadHz(Scale(u, w), u, hz), 0, 1e-12);
  // Across the line: the whole rotation counts, 4 f R w / c.
  EXPECT_NEAR(OwnEchoSpreadHz(Scale(across, w), u, hz), 4 * hz * 1737.4e3 * w / 299792458.0, 1e-9);
  // Halfway: its part across the line.
  const V half = Add(Scale(u, w), Scale(across, w));
  EXPECT_NEAR(OwnEchoSpreadHz(half, u, hz), 4 * hz * 1737.4e3 * w / 299792458.0, 1e-9);
  // A line of sight turning at the spin's own rate and sense cancels it.
  const V spin = Scale(across, w), uRate = Scale(Cross(across, u), w);
  EXPECT_NEAR(OwnEchoSpreadHz(ApparentRotation(spin, u, uRate), u, hz), 0, 1e-9);
  // One station twice over: the path figure is the own-echo figure.
  EXPECT_NEAR(PathSpreadHz(half, u, half, u, hz), OwnEchoSpreadHz(half, u, hz), 1e-9);
}

// The Moon's equator keeps about 1.54 degrees from the ecliptic (Cassini's
// third law), and its spin is once a sidereal month.
TEST(MoonRotation, PoleNearTheEclipticPoleAndOneTurnASiderealMonth) {
  const double eps = Rad(23.4392911);
  const V eclipticPole = {0, -std::sin(eps), std::cos(eps)};
  for (double jd = 2451545 - 3650; jd < 2451545 + 11000; jd += 97.3) {
    const MoonOrientation o = MoonOrientationAt(jd);
    const V pole = {std::cos(o.poleDec) * std::cos(o.poleRa), std::cos(o.poleDec) * std::sin(o.poleRa),
                    std::sin(o.poleDec)};
    const double tilt = Deg(std::acos(Dot(pole, eclipticPole)));
    EXPECT_NEAR(tilt, 1.54, 0.08) << jd;
    EXPECT_NEAR(Norm(MoonSpin(jd)), 2 * kPi / (27.321661 * 86400), 0.003 * 2.66e-6) << jd;
  }
}

// The prime meridian looks at the Earth to within the optical librations
// (under 8 degrees in longitude, 7 in latitude), and the spin is the turning
// of the body axes.
TEST(MoonRotation, TheNearSideFacesTheEarthAndTheSpinTurnsTheAxes) {
  for (double jd = 2451545 - 3650; jd < 2451545 + 11000; jd += 3.7) {
    double pv[2][3];
    eraMoon98(jd, 0, pv);
    const Matrix3 b = MoonBodyToIcrf(MoonOrientationAt(jd));
    const V earth = TimesTransposed(b, Unit({-pv[0][0], -pv[0][1], -pv[0][2]}));
    EXPECT_LT(std::fabs(Deg(std::atan2(earth[1], earth[0]))), 8.2) << jd;
    EXPECT_LT(std::fabs(Deg(std::asin(earth[2]))), 7.0) << jd;

    // d(axis)/dt = spin x axis, for each axis.
    const double h = 0.01;  // days
    const Matrix3 b1 = MoonBodyToIcrf(MoonOrientationAt(jd - h)), b2 = MoonBodyToIcrf(MoonOrientationAt(jd + h));
    const V spin = MoonSpin(jd);
    for (int j = 0; j < 3; ++j) {
      const V rate = {(b2[0][j] - b1[0][j]) / (2 * h * 86400), (b2[1][j] - b1[1][j]) / (2 * h * 86400),
                      (b2[2][j] - b1[2][j]) / (2 * h * 86400)};
      const V expected = Cross(spin, {b[0][j], b[1][j], b[2][j]});
      for (int i = 0; i < 3; ++i) EXPECT_NEAR(rate[i], expected[i], 1e-10) << jd;
    }
  }
}

TEST(EchoFiguresMoment, ShiftingCarriesAcrossMidnight) {
  const UtcMoment t{16000, 23.99, 2023};
  const UtcMoment u = ShiftedUtc(t, 72);
  EXPECT_EQ(u.day, 16001);
  EXPECT_NEAR(u.hours, 0.01, 1e-12);
  EXPECT_EQ(u.siderealYear, 2023);
  const UtcMoment v = ShiftedUtc({16000, 0.005, 0}, -36);
  EXPECT_EQ(v.day, 15999);
  EXPECT_NEAR(v.hours, 23.995, 1e-12);
}

TEST(SunMoonAngle, AngleBetweenTwoSightings) {
  Sighting a, b;
  a.azimuth = Rad(90), a.elevation = Rad(10);
  b.azimuth = Rad(90), b.elevation = Rad(40);
  EXPECT_NEAR(Deg(AngleBetween(a, b)), 30, 1e-12);
  b.azimuth = Rad(180), b.elevation = Rad(0);
  a.elevation = 0;
  EXPECT_NEAR(Deg(AngleBetween(a, b)), 90, 1e-12);
  b = a;
  b.azimuth += Rad(0.001);
  EXPECT_NEAR(Deg(AngleBetween(a, b)), 0.001, 1e-9);
}

}  // namespace
