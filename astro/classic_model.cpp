#include "astro/classic_model.h"

#include <erfa.h>

#include <cmath>
#include <utility>

#include "astro/angles.h"
#include "astro/classic_state.h"
#include "astro/ephemeris.h"
#include "astro/polarisation.h"
#include "astro/time_scales.h"

namespace {

constexpr double kSpeedOfLight = 300000000;  // m/s, the theory's own round value
// The theory's Earth radius and mean Moon distance, metres.
constexpr double kEarthRadius = 6378e3;
constexpr double kMoonMeanDistance = 384401e3;

// The working values of one calculation at the moment: DN, GM and the
// sidereal time, with the constants of the year the caller names.
ClassicState AtMoment(const UtcMoment& utc) {
  ClassicState c;
  const double year = utc.siderealYear != 0 ? utc.siderealYear : Year_of_Day_Number(utc.day);
  c.DN = utc.day;
  c.GM = utc.hours;
  c.GS = Greenwich_Sidereal_Time(c.DN, c.GM, Sidereal_Year(year));
  return c;
}

void Observe(ClassicState& c, const Station& st) {
  c.N = st.lat;
  c.E = st.lon;
}

// RA, DC of the body already set: its elevation and azimuth for the station.
Sighting Horizon(ClassicState& c) {
  Equatorial_Coordinates_to_Elevation_Conversion(c);
  Equatorial_Coordinates_to_Azimuth_Conversion(c);
  Sighting v;
  v.elevation = v.geocentricElevation = c.EL;
  v.azimuth = c.AZ;
  v.gha = c.GH;
  v.declination = c.DC;
  return v;
}

// The hour angle and declination of the direction at azimuth az and
// elevation el for a station at latitude lat: where a polar mount points.
void MountOf(double az, double el, double lat, double& ha, double& dec) {
  const double x = std::cos(lat) * std::sin(el) - std::sin(lat) * std::cos(el) * std::cos(az);
  const double y = -std::cos(el) * std::sin(az);
  const double z = std::sin(lat) * std::sin(el) + std::cos(lat) * std::cos(el) * std::cos(az);
  ha = std::atan2(y, x);
  dec = std::atan2(z, std::hypot(x, y));
}

// The Moon for one station: parallax, radial velocity, parallactic angle.
// The mount follows the direction corrected for parallax, as the elevation does.
Sighting MoonSighting(ClassicState& c, const Station& st) {
  Observe(c, st);
  Sighting v = Horizon(c);
  Moon_Distance_and_Parallax_correction(c);
  Moon_Radial_Velocity(c);
  Polarisation_offset(c);
  double ha = 0;
  MountOf(c.AZ, c.CE, st.lat, ha, v.declination);
  v.gha = FNB(ha - st.lon);
  v.elevation = c.CE;
  // The station is one Earth radius from the centre, towards its zenith.
  const double d = c.RO * kMoonMeanDistance;
  v.range = std::sqrt(d * d - 2 * d * kEarthRadius * std::sin(c.EL) + kEarthRadius * kEarthRadius);
  v.rangeRate = c.DV;
  v.parallacticAngle = c.PO;
  return v;
}

SkyPlace Place(const ClassicState& c) { return {c.RA, c.DC, c.GH}; }

}  // namespace

MoonView ClassicModel::MoonOf(const UtcMoment& utc, const Station& home, const Station* dx, double band,
                              bool upOnly) {
  ClassicState c = AtMoment(utc);
  Moon_Position(c);
  Ecliptic_to_Equatorial_Conversion(c);
  MoonView m;
  if (upOnly) {
    // The horizon tests alone, the DX station's first, as the tables make them.
    for (const auto& [st, view] : {std::pair{dx, &m.dx}, std::pair{&home, &m.home}}) {
      if (!st) continue;
      Observe(c, *st);
      Equatorial_Coordinates_to_Elevation_Conversion(c);
      view->geocentricElevation = c.EL;
      if (c.EL < 0) {
        m.up = false;
        return m;
      }
    }
  }
  m.home = MoonSighting(c, home);
  m.place = Place(c);
  m.distanceRatio = c.RO;
  const double d1 = m.home.rangeRate;
  m.echoDoppler = ((d1 + d1) * band) / kSpeedOfLight;
  if (dx) {
    m.dx = MoonSighting(c, *dx);
    m.dxDoppler = ((d1 + m.dx.rangeRate) * band) / kSpeedOfLight;
    m.polarisationOffset = m.home.parallacticAngle - m.dx.parallacticAngle;
  }
  return m;
}

BodyView ClassicModel::Sun(const UtcMoment& utc, const Station& home) {
  ClassicState c = AtMoment(utc);
  Sun_Position(c);
  Ecliptic_to_Equatorial_Conversion(c);
  Observe(c, home);
  BodyView b;
  b.home = Horizon(c);
  b.place = Place(c);
  return b;
}

BodyView ClassicModel::Fixed(const UtcMoment& utc, double ra2000, double dec2000, const Station& home) {
  ClassicState c = AtMoment(utc);
  Precess_to_Date(c, ra2000, dec2000);
  Observe(c, home);
  BodyView b;
  b.home = Horizon(c);
  b.place = Place(c);
  return b;
}
