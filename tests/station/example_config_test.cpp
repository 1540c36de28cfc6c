// The commented example SELVCORE.CFG that is shipped and copied into new
// working directories: as shipped it changes nothing, every setting it shows
// is the program's default, and the manual page describes every one of them.
#include <gtest/gtest.h>

#include <sstream>

#include "config/config.h"
#include "station/station_config.h"
#include "tests/core/temp_dir.h"

namespace {

const std::string kExample = std::string(SELV_SOURCE_DIR) + "/data/SELVCORE.CFG";
const std::string kManual = std::string(SELV_BINARY_DIR) + "/man/selvcore.1";

// "# key = value" lines of the example, key in lower case letters, digits and
// "_": the settings it shows.
std::vector<std::pair<std::string, std::string>> ShownSettings(const std::string& text) {
  std::vector<std::pair<std::string, std::string>> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("# ", 0) != 0) continue;
    const size_t eq = line.find(" = ", 2);
    if (eq == std::string::npos || eq + 3 >= line.size()) continue;
    const std::string key = line.substr(2, eq - 2);
    if (key.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_") != std::string::npos) continue;
    out.emplace_back(key, line.substr(eq + 3));
  }
  return out;
}

TEST(ExampleConfig, AsShippedIsAllCommentAndChangesNothing) {
  TempDir dir;
  TempDir::Put("SELVCORE.CFG", TempDir::Get(kExample));
  EXPECT_TRUE(LoadConfig().empty());
  EXPECT_TRUE(AppConfig().values.empty());
}

TEST(ExampleConfig, EverySettingShownIsAcceptedAndIsTheDefault) {
  const std::string example = TempDir::Get(kExample);
  const auto shown = ShownSettings(example);
  ASSERT_GE(shown.size(), 10u);

  TempDir dir;
  std::string uncommented;
  for (const auto& [key, value] : shown) uncommented += key + " = " + value + "\n";
  TempDir::Put("SELVCORE.CFG", uncommented);
  EXPECT_TRUE(LoadConfig().empty());
  EXPECT_EQ(AppConfig().values.size(), shown.size());
  EXPECT_EQ(AppConfig().unlock, Config{}.unlock);
  EXPECT_EQ(AppConfig().printer, Config{}.printer);
  EXPECT_EQ(AppConfig().ephemeris, Config{}.ephemeris);
  EXPECT_EQ(AppConfig().dut1, Config{}.dut1);
  EXPECT_EQ(AppConfig().planner_min_el, Config{}.planner_min_el);

  std::vector<std::string> reports;
  const StationConfig read = LoadStationConfig(reports);
  EXPECT_TRUE(reports.empty()) << reports.front();
  const StationConfig defaults;
  EXPECT_FALSE(read.rotator);
  EXPECT_FALSE(read.rig);
  EXPECT_EQ(read.rotatorTolerance, defaults.rotatorTolerance);
  EXPECT_EQ(read.rotatorMinEl, defaults.rotatorMinEl);
  EXPECT_EQ(read.azRange, defaults.azRange);
  EXPECT_EQ(read.rotatorOnlyInReceive, defaults.rotatorOnlyInReceive);
  EXPECT_EQ(read.rigFrequency, defaults.rigFrequency);
  EXPECT_EQ(read.doppler, defaults.doppler);
  EXPECT_EQ(read.rotatorStallSeconds, defaults.rotatorStallSeconds);
  EXPECT_EQ(read.rotatorAzOffset, defaults.rotatorAzOffset);
  EXPECT_EQ(read.rotatorElOffset, defaults.rotatorElOffset);
  EXPECT_FALSE(read.park);
  EXPECT_EQ(read.parkAfterMinutes, defaults.parkAfterMinutes);
  EXPECT_EQ(read.prepositionMinutes, defaults.prepositionMinutes);
  EXPECT_EQ(read.txCorrection, defaults.txCorrection);
  EXPECT_EQ(read.rigOffsetHz, defaults.rigOffsetHz);
}

TEST(ExampleConfig, TheManualPageDescribesEverySetting) {
  const std::string manual = TempDir::Get(kManual);
  ASSERT_FALSE(manual.empty()) << kManual;
  for (const auto& [key, value] : ShownSettings(TempDir::Get(kExample))) {
    EXPECT_NE(manual.find("\\fB" + key + "\\fR ="), std::string::npos) << key;
  }
}

}  // namespace
