// The command line's distance and bearings through the real selvcore: all
// three figures of one WGS-84 geodesic, the back bearing the reverse of its
// azimuth at the far end. Checked against GeographicLib's figure for the
// shipped home (Melbourne, 37 30 S, 145 05 E) to FN42ch, Karney's worked
// example near the antipode, and paths whose way back symmetry fixes.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/cli/cli_run.h"
#include "tests/cli/csv_answer.h"

namespace {

TEST(DistanceCommand, BackBearingIsTheWayBackAlongTheSameGeodesic) {
  const CliWorkDir dir;
  const struct {
    const char *home, *dx;
    double km;                 // negative: not checked here
    double bearing, back;      // degrees
    double tolerance;          // of the published figure
  } cases[] = {
      {"-37.5,145.0833333333", "FN42ch", 16849.590, 68.662, 267.475, 0.0005},
      {"-30,0", "29.9,179.8", 19989.83282761, 161.890524736, 18.090737246 + 180, 1e-6},
      {"0,0", "0,10", 6378.137 * 10 * M_PI / 180, 90, 270, 1e-6},  // due east on the equator
      {"10,-70", "50,-70", -1, 0, 180, 1e-6},                       // along a meridian
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.home) + " to " + c.dx);
    const CliResult r = dir.Run({"distance", "--home", c.home, "--dx", c.dx, "--format", "csv"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto f = OneCsvRow(r.out);
    EXPECT_NEAR(std::stod(f.at("back_bearing_deg")), c.back, c.tolerance);
    EXPECT_NEAR(std::stod(f.at("bearing_deg")), c.bearing, c.tolerance);
    if (c.km >= 0) {
      EXPECT_NEAR(std::stod(f.at("distance_km")), c.km, 0.001);
    }
  }
  // The text form as the operator reads it.
  const CliResult text = dir.Run({"distance", "--home", "-37.5,145.0833333333", "--dx", "FN42ch"});
  EXPECT_NE(text.out.find("back_bearing_deg  267.47\n"), std::string::npos) << text.out;
}

}  // namespace
