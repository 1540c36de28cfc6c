#include "astro/classic_model.h"

#include <erfa.h>

#include <cmath>
#include <utility>

#include "astro/angles.h"
#include "astro/ephemeris.h"
#include "astro/polarisation.h"
#include "astro/time_scales.h"
#include "shared/state.h"

namespace {

constexpr double kSpeedOfLight = 300000000;  // m/s, the theory's own round value
// The theory's Earth radius and mean Moon distance, metres.
constexpr double kEarthRadius = 6378e3;
constexpr double kMoonMeanDistance = 384401e3;

// DN, GM and the sidereal time of the moment. The year of the date being
// worked on (YR) belongs to the caller and is given back.
void SetMoment(const UtcMoment& utc) {
  auto& s = state;
  if (s.TP == 0) Set_Astro_Constants();
  const double year = s.YR;
  s.YR = utc.siderealYear != 0 ? utc.siderealYear : Year_of_Day_Number(utc.day);
  Initialise_Sidereal_Time();
  s.YR = year;
  s.DN = utc.day;
  s.GM = utc.hours;
  GMT_to_GST();
}

void Observe(const Station& st) {
  state.N = st.lat;
  state.E = st.lon;
}

// RA, DC of the body already set: its elevation and azimuth for the station.
Sighting Horizon() {
  const auto& s = state;
  Equatorial_Coordinates_to_Elevation_Conversion();
  Equatorial_Coordinates_to_Azimuth_Conversion();
  Sighting v;
  v.elevation = v.geocentricElevation = s.EL;
  v.azimuth = s.AZ;
  v.gha = s.GH;
  v.declination = s.DC;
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
Sighting MoonSighting(const Station& st) {
  const auto& s = state;
  Observe(st);
  Sighting v = Horizon();
  Moon_Distance_and_Parallax_correction();
  Moon_Radial_Velocity();
  Polarisation_offset();
  double ha = 0;
  MountOf(s.AZ, s.CE, st.lat, ha, v.declination);
  v.gha = FNB(ha - st.lon);
  v.elevation = s.CE;
  // The station is one Earth radius from the centre, towards its zenith.
  const double d = s.RO * kMoonMeanDistance;
  v.range = std::sqrt(d * d - 2 * d * kEarthRadius * std::sin(s.EL) + kEarthRadius * kEarthRadius);
  v.rangeRate = s.DV;
  v.parallacticAngle = s.PO;
  return v;
}

SkyPlace Place() {
  const auto& s = state;
  return {s.RA, s.DC, s.GH};
}

}  // namespace

MoonView ClassicModel::MoonOf(const UtcMoment& utc, const Station& home, const Station* dx, double band,
                              bool upOnly) {
  auto& s = state;
  SetMoment(utc);
  Moon_Position();
  Ecliptic_to_Equatorial_Conversion();
  MoonView m;
  if (upOnly) {
    // The horizon tests alone, the DX station's first, as the tables make them.
    for (const auto& [st, view] : {std::pair{dx, &m.dx}, std::pair{&home, &m.home}}) {
      if (!st) continue;
      Observe(*st);
      Equatorial_Coordinates_to_Elevation_Conversion();
      view->geocentricElevation = s.EL;
      if (s.EL < 0) {
        m.up = false;
        return m;
      }
    }
  }
  m.home = MoonSighting(home);
  m.place = Place();
  m.distanceRatio = s.RO;
  const double d1 = m.home.rangeRate;
  m.echoDoppler = ((d1 + d1) * band) / kSpeedOfLight;
  if (dx) {
    m.dx = MoonSighting(*dx);
    m.dxDoppler = ((d1 + m.dx.rangeRate) * band) / kSpeedOfLight;
    m.polarisationOffset = m.home.parallacticAngle - m.dx.parallacticAngle;
  }
  return m;
}

BodyView ClassicModel::Sun(const UtcMoment& utc, const Station& home) {
  SetMoment(utc);
  Sun_Position();
  Ecliptic_to_Equatorial_Conversion();
  Observe(home);
  BodyView b;
  b.home = Horizon();
  b.place = Place();
  return b;
}

BodyView ClassicModel::Fixed(const UtcMoment& utc, double ra2000, double dec2000, const Station& home) {
  SetMoment(utc);
  Precess_to_Date(ra2000, dec2000);
  Observe(home);
  BodyView b;
  b.home = Horizon();
  b.place = Place();
  return b;
}
