#pragma once
// An independent working of the table rows from the published formulas:
// calendar, sidereal time, Sun and Moon theory, conversions, parallax,
// radial velocity, parallactic angle, sky table, and the row texts. Written
// apart from the program's code so that the printed tables can be checked
// against it number by number.
#include <array>
#include <optional>
#include <string>

namespace ref {

struct Station {
  double lat, lon;  // radians, north and east positive
  double gmt;       // hours east of UTC
  int summer;       // 1: one hour of summer time (home only)
};

struct SkyTable {
  std::array<double, 51> h{}, h1{}, h2{};  // 1..50
};

struct Setup {
  Station home, dx;
  int band = 2;               // B
  double bandHz = -144e6;     // BAND
  double beamWidth = 10;      // BW, degrees
  bool homeNoZone = false;    // InvalidHMTime
  bool dxNoZone = false;      // InvalidDXTime
  SkyTable sky;
};

double DayNumber(double y, double m, double d);
void DateOf(double dn, double& y, double& m, double& d);
std::string Weekday(double dn);

// Printer lines of one moment, or nothing when the table keeps no row then.
std::optional<std::string> MoonRow(const Setup& s, double dn, double gm, int year);
std::optional<std::string> CommonWindowRow(const Setup& s, double dn, double gm, int year);
std::optional<std::string> SunRow(const Setup& s, double dn, double gm, int year);

// Single values for hand checks.
struct MoonView {
  double elDeg, azDeg;  // FNA of the parallax-corrected elevation and azimuth
  double geoElDeg;      // FNA of the geocentric elevation
  double ro, dv;        // distance in mean distances, radial velocity m/s
};
MoonView MoonAt(const Station& st, double dn, double gm, int year);

}  // namespace ref
