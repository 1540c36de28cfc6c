#pragma once
// Radio refraction: how far the air lifts the Moon above its airless
// (topocentric) elevation for a station, from the weather at the station.
//
// The model has two parts, joined smoothly between 10 and 15 degrees of
// apparent elevation:
// - above, ERFA's refraction constants for radio waves (eraRefco with a
//   wavelength of one metre: dZ = A tan Z + B tan^3 Z, water vapour included);
// - below, where that formula fails, the bending of the ray through a standard
//   model atmosphere built from the same surface weather: temperature falling
//   6.5 K per km to the tropopause at 11 km and constant above, pressure in
//   hydrostatic balance, water vapour falling as (T / T0)^18.36 (the
//   atmosphere of Hohenkerk and Sinclair, 1985), with the radio refractivity
//   of air that ERFA uses. The bending integral is worked out by Gauss
//   quadrature on a grid of apparent elevations and interpolated between.
// Below 0 degrees apparent the refraction continues in a straight line, and
// below -1 degree true elevation it is held at its value there, so that every
// elevation has one, continuous and rising, apparent elevation.
#include <vector>

struct SurfaceWeather {
  double pressureHpa = 1010;
  double temperatureC = 10;
  double humidityPct = 60;  // relative humidity, 0 to 100
};

class RadioRefraction {
 public:
  explicit RadioRefraction(const SurfaceWeather& weather);

  // The refraction, degrees, at an apparent elevation in degrees (the
  // straight line below 0, without the hold).
  double BendingAt(double apparentDeg) const;
  // The apparent elevation of a body at a true topocentric elevation, degrees.
  double ApparentFromTrue(double trueDeg) const;
  // The true elevation of a body seen at an apparent elevation, degrees.
  double TrueFromApparent(double apparentDeg) const;

  // Lowest true elevation the model is worked out for; below it the
  // refraction stays at its value there.
  static constexpr double kLowestTrueDeg = -1;

 private:
  struct Value {
    double bending;  // radians
    double slope;    // d bending / d apparent elevation
  };
  Value At(double apparent) const;    // radians
  double Solve(double trueEl) const;  // the apparent elevation, without the hold

  double a_ = 0, b_ = 0;  // ERFA's constants, radians
  // The grid of the low part: bending and slope at apparent elevations
  // 0, step, 2 step ... the join's top.
  std::vector<double> bending_, slope_;
  double lowestApparent_ = 0;  // apparent elevation at kLowestTrueDeg, radians
  double lowestBending_ = 0;
};
