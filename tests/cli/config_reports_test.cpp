// SELVCORE.CFG lines the command line cannot use are told on standard error
// before the command runs, a key it does not know with the known key it is
// nearest to, and the command goes on with the defaults.
#include <gtest/gtest.h>

#include <string>

#include "cli_run.h"

namespace {

TEST(CliConfigReports, UnknownKeysAreToldLikeBadValues) {
  const CliWorkDir dir;
  dir.Put("SELVCORE.CFG", "rotater = 127.0.0.1:4533\nbogus_key = 3\nunlock = twelve\nephemeris = precise\n");
  const CliResult r = dir.Run({"now", "--at", "2024-03-20T20:00", "--format", "csv"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err,
            "selvcore: SELVCORE.CFG line 1: unknown key rotater (rotator?), ignored\n"
            "selvcore: SELVCORE.CFG line 2: unknown key bogus_key, ignored\n"
            "selvcore: SELVCORE.CFG line 3: unlock must be a whole number from 0 to 32767, ignored\n");
  EXPECT_NE(r.out.find(",precise,"), std::string::npos) << "the good lines still count: " << r.out;

  // follow says why it has no rotator to drive.
  const CliResult f = dir.Run({"follow", "--at", "2024-03-20T20:00"});
  EXPECT_EQ(f.status, 1);
  EXPECT_EQ(f.out, "");
  EXPECT_EQ(Lines(f.err).at(0), "selvcore: SELVCORE.CFG line 1: unknown key rotater (rotator?), ignored") << f.err;
  EXPECT_NE(f.err.find("names no rotator and no rig"), std::string::npos) << f.err;
}

// The dish's settings, and the antenna's reach of the operator's sky, are
// told by follow before it starts, each keeping its default.
TEST(CliConfigReports, FollowTellsTheDishSettingsItCannotUse) {
  const CliWorkDir dir;
  dir.Put("SELVCORE.CFG",
          "rotator_az_range = 0-300\nrotator_park = 180\nrig_tx_correction = middle\nrotator_az_offset = 45\n"
          "antenna_max_el = 100\n");
  const CliResult f = dir.Run({"follow", "--at", "2024-03-20T20:00"});
  EXPECT_EQ(f.status, 1);
  const std::vector<std::string> lines = Lines(f.err);
  ASSERT_EQ(lines.size(), 6u) << f.err;
  EXPECT_EQ(lines[0], "selvcore: SELVCORE.CFG: rotator_az_range = 0-300: not usable, ignored");
  EXPECT_EQ(lines[1], "selvcore: SELVCORE.CFG: rotator_az_offset = 45: not usable, ignored");
  EXPECT_EQ(lines[2], "selvcore: SELVCORE.CFG: rotator_park = 180: not usable, ignored");
  EXPECT_EQ(lines[3], "selvcore: SELVCORE.CFG: rig_tx_correction = middle: not usable, ignored");
  EXPECT_NE(lines[4].find("antenna_max_el = 100"), std::string::npos) << lines[4];
  EXPECT_NE(lines[5].find("names no rotator and no rig"), std::string::npos) << lines[5];
}

}  // namespace
