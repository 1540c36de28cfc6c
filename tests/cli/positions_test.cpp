// now, grid and distance against independent figures: a precise ephemeris
// (tests/astro/reference_ephem.txt), the worked examples of the grid
// calculator, the WGS-84 geodesic, and the Moon table row of the same moment.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>
#include <string>

#include "../live/reference_fixture.h"
#include "cli_run.h"
#include "csv_answer.h"

namespace {

// The name-value lines of the text format.
std::map<std::string, std::string> Figures(const std::string& text) {
  std::map<std::string, std::string> out;
  for (const std::string& l : Lines(text)) {
    std::istringstream in(l);
    std::string name, value;
    in >> name;
    std::getline(in, value);
    value.erase(0, value.find_first_not_of(' '));
    out[name] = value;
  }
  return out;
}

double AngleDiff(double a, double b) { return std::remainder(a - b, 360.0); }

std::string Two(int v) { return (v < 10 ? "0" : "") + std::to_string(v); }

TEST(CliPositions, NowPutsTheMoonAndTheSunWhereAPreciseEphemerisHasThem) {
  const CliWorkDir dir;
  int moons = 0, suns = 0;
  for (const ReferenceRow& r : LoadReferenceRows()) {
    if (r.kind != "any" || moons >= 8) continue;
    std::ostringstream at, home;
    at << r.year << "-" << Two(r.month) << "-" << Two(r.day) << "T" << Two(r.hour) << ":" << Two(r.minute) << ":"
       << Two(r.second) << "Z";
    home << r.lat << "," << r.lon;
    SCOPED_TRACE(at.str() + " at " + home.str());
    for (const char* target : {"moon", "sun"}) {
      const bool moon = std::string(target) == "moon";
      const CliResult res =
          dir.Run({"now", "--at", at.str(), "--home", home.str(), "--target", target, "--format", "csv"});
      ASSERT_EQ(res.status, 0) << res.err;
      auto f = OneCsvRow(res.out);
      const double el = moon ? r.moonEl : r.sunEl, az = moon ? r.moonAz : r.sunAz;
      const double tolerance = moon ? 0.2 : 0.15;
      EXPECT_NEAR(std::stod(f["el_deg"]), el, tolerance) << target;
      EXPECT_NEAR(AngleDiff(std::stod(f["az_deg"]), az) * std::cos(el * M_PI / 180), 0, tolerance) << target;
      EXPECT_NEAR(AngleDiff(std::stod(f["ra_h"]) * 15, (moon ? r.moonRa : r.sunRa) * 15), 0, 0.25) << target;
      EXPECT_NEAR(std::stod(f["dec_deg"]), moon ? r.moonDec : r.sunDec, 0.25) << target;
      if (moon) {
        // The compact theory's distance is good to 2 % and its range rate
        // to 40 m/s; the range is the station's, from the Earth's centre
        // distance and the elevation.
        const double d = r.moonDist * 384401, re = 6378, sh = std::sin(r.moonEl * M_PI / 180);
        const double range = std::sqrt(re * re * sh * sh + d * d - re * re) - re * sh;
        EXPECT_NEAR(std::stod(f["range_km"]), range, 0.02 * 384401);
        EXPECT_NEAR(std::stod(f["range_rate_mps"]), r.moonRate, 40);
        // The echo's Doppler shift at 144 MHz: twice the range rate over the wavelength.
        const CliResult b = dir.Run({"now", "--at", at.str(), "--home", home.str(), "--band", "144", "--format",
                                     "csv"});
        EXPECT_NEAR(std::stod(OneCsvRow(b.out)["echo_doppler_hz"]), -2 * r.moonRate * 144e6 / 299792458, 40);
        ++moons;
      } else {
        ++suns;
      }
    }
  }
  EXPECT_EQ(moons, 8);
}

// The same station and moment from both sides is the same Doppler shift,
// and no polarisation offset.
TEST(CliPositions, ADxStationAtHomeSharesItsFigures) {
  const CliWorkDir dir;
  const auto f = Figures(dir.Run({"now", "--at", "2024-03-20T20:00", "--home", "FN42", "--dx", "FN42"}).out);
  EXPECT_EQ(f.at("az_deg"), f.at("dx_az_deg"));
  EXPECT_EQ(f.at("el_deg"), f.at("dx_el_deg"));
  EXPECT_EQ(f.at("echo_doppler_hz"), f.at("dx_doppler_hz"));
  EXPECT_EQ(f.at("pol_offset_deg"), "0.00");
  EXPECT_EQ(f.at("target"), "Moon");
}

// now agrees with the Moon table's row of the same moment (printed to two decimals).
TEST(CliPositions, NowMatchesTheMoonTableRowOfTheSameMinute) {
  const CliWorkDir dir;
  const auto now = Figures(dir.Run({"now", "--at", "2024-03-20T10:00"}).out);
  const CliResult table = dir.Run({"moon", "--from", "2024-03-20T10:00", "--step", "1440"});
  std::string row;
  for (const std::string& l : Lines(table.out))
    if (l.rfind(" 1000 ", 0) == 0) row = l;
  ASSERT_FALSE(row.empty()) << table.out;
  std::istringstream in(row);
  std::string utc, local, az, el, dec, gha;
  in >> utc >> local >> az >> el >> dec >> gha;
  EXPECT_EQ(now.at("az_deg"), az);
  EXPECT_EQ(now.at("el_deg"), el);
  EXPECT_EQ(now.at("dec_deg"), dec);
  EXPECT_EQ(now.at("gha_deg"), gha);
}

struct GridCase {
  const char* locator;
  const char* grid, *lat, *lon;
};

TEST(CliPositions, GridSquaresAtTheCentreOfTheirSmallestSquare) {
  const GridCase cases[] = {
      {"FN20XR", "FN20xr", "40:43:45 N", "74:2:30 W"},
      {"io91wm", "IO91wm", "51:31:15 N", "0:7:30 W"},
      {"JN", "JN55ll", "45:28:45 N", "10:57:30 E"},
      {"QF22", "QF22ll", "37:31:15 S", "144:57:30 E"},
  };
  for (const GridCase& c : cases) {
    SCOPED_TRACE(c.locator);
    const CliResult r = RunCli({"grid", c.locator});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto f = Figures(r.out);
    EXPECT_EQ(f.at("grid"), c.grid);
    EXPECT_EQ(f.at("lat_dms"), c.lat);
    EXPECT_EQ(f.at("lon_dms"), c.lon);
  }
  // Back again: the square a position lies in; an edge belongs to the square beginning there.
  EXPECT_EQ(Figures(RunCli({"grid", "--to-grid", "40.73,-74.04"}).out).at("grid"), "FN20xr");
  EXPECT_EQ(Figures(RunCli({"grid", "--to-grid", "0,0"}).out).at("grid"), "JJ00aa");
  EXPECT_EQ(Figures(RunCli({"grid", "--to-grid", "-33.9,18.4,12"}).out).at("grid"), "JF96ec");
}

// On the WGS-84 geodesic, as GeographicLib gives it for the squares' centres.
TEST(CliPositions, DistanceAndBearingOnTheWgs84Geodesic) {
  struct Case {
    const char *home, *dx, *km, *bearing;
  };
  const Case cases[] = {
      {"IO91wm", "FN20XR", "5586.2", "288.40"},
      {"FN20xr", "IO91wm", "5586.2", "51.23"},
      {"0,0", "0,1", "111.3", "90.00"},
      {"0,0", "1,0", "110.6", "0.00"},
      {"IO91wm", "IO91wm", "0.0", "-"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.home) + " to " + c.dx);
    const auto f = Figures(RunCli({"distance", "--home", c.home, "--dx", c.dx}).out);
    EXPECT_EQ(f.at("distance_km"), c.km);
    EXPECT_EQ(f.at("bearing_deg"), c.bearing);
  }
}

}  // namespace

namespace {

// The precise model puts the Moon where the precise reference has it to a
// few hundredths of a degree, chosen by --precise or by the setting.
TEST(CliPositions, ThePreciseModelByOptionOrSetting) {
  const CliWorkDir dir;
  int checked = 0;
  for (const ReferenceRow& r : LoadReferenceRows()) {
    if (r.kind != "any" || checked >= 6) continue;
    std::ostringstream at, home;
    at << r.year << "-" << Two(r.month) << "-" << Two(r.day) << "T" << Two(r.hour) << ":" << Two(r.minute) << ":"
       << Two(r.second);
    home << r.lat << "," << r.lon;
    SCOPED_TRACE(at.str() + " at " + home.str());
    const std::vector<std::string> args = {"now", "--at", at.str(), "--home", home.str(), "--format", "csv"};
    std::vector<std::string> precise = args;
    precise.insert(precise.begin(), "--precise");
    dir.Put("SELVCORE.CFG", "");
    const CliResult byOption = dir.Run(precise);
    ASSERT_EQ(byOption.status, 0) << byOption.err;
    auto f = OneCsvRow(byOption.out);
    EXPECT_NEAR(std::stod(f["el_deg"]), r.moonEl, 0.03);
    EXPECT_NEAR(AngleDiff(std::stod(f["az_deg"]), r.moonAz) * std::cos(r.moonEl * M_PI / 180), 0, 0.03);
    EXPECT_NEAR(std::stod(f["range_rate_mps"]), r.moonRate, 1);
    dir.Put("SELVCORE.CFG", "ephemeris = precise\n");
    EXPECT_EQ(dir.Run(args).out, byOption.out);
    std::vector<std::string> classic = args;
    classic.insert(classic.begin(), "--classic");
    dir.Put("SELVCORE.CFG", "");
    const std::string plain = dir.Run(args).out;
    EXPECT_NE(plain, byOption.out);
    dir.Put("SELVCORE.CFG", "ephemeris = precise\n");
    EXPECT_EQ(dir.Run(classic).out, plain);
    ++checked;
  }
  EXPECT_EQ(checked, 6);
}

}  // namespace

namespace {

// A height given with LAT,LON counts in the precise model: the DE405
// row at 800 m, and the Moon at 10.8 deg is nearer by about h sin(el) =
// 0.8 km x 0.187 = 0.149 km than from the same place at sea level.
TEST(CliPositions, AGivenHeightMovesTheStationInThePreciseModel) {
  const CliWorkDir dir;
  auto at = [&](const std::string& home) {
    const CliResult r = dir.Run({"--precise", "now", "--at", "2026-10-12T00:00:00Z", "--home", home, "--format", "csv"});
    EXPECT_EQ(r.status, 0) << r.err;
    return OneCsvRow(r.out);
  };
  auto high = at("43.6,-116.2,800");
  auto low = at("43.6,-116.2");
  EXPECT_NEAR(std::stod(high["el_deg"]), 10.76298, 0.004);
  EXPECT_NEAR(AngleDiff(std::stod(high["az_deg"]), 231.74437) * std::cos(10.76298 * M_PI / 180), 0, 0.004);
  EXPECT_NEAR(std::stod(high["range_rate_mps"]), 300.492, 0.1);
  EXPECT_NEAR(std::stod(low["range_km"]) - std::stod(high["range_km"]), 0.149, 0.01);
}

}  // namespace
