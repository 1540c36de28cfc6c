// The horizon settings of SELVCORE.CFG: each key's accepted and refused
// values, the reports, and the defaults that change nothing.
#include "horizon/horizon_settings.h"

#include <gtest/gtest.h>

#include "config/config.h"
#include "tests/core/temp_dir.h"

#include <map>
#include <string>

namespace {

TEST(HorizonSettings, TheDefaultsChangeNothing) {
  const HorizonSettings s;
  EXPECT_EQ(s.horizonFile, "");
  EXPECT_EQ(s.antennaMaxEl, 90);
  EXPECT_EQ(s.dxMinEl, 0);
  EXPECT_FALSE(s.refraction);
  EXPECT_EQ(s.weather.pressureHpa, 1010);
  EXPECT_EQ(s.weather.temperatureC, 10);
  EXPECT_EQ(s.weather.humidityPct, 60);
}

TEST(HorizonSettings, AcceptedValues) {
  struct Case {
    const char* key;
    const char* value;
    double HorizonSettings::*field;
    double expected;
  };
  const Case cases[] = {
      {"antenna_max_el", "0", &HorizonSettings::antennaMaxEl, 0},
      {"antenna_max_el", "90", &HorizonSettings::antennaMaxEl, 90},
      {"antenna_max_el", "62.5", &HorizonSettings::antennaMaxEl, 62.5},
      {"dx_min_el", "30", &HorizonSettings::dxMinEl, 30},
      {"dx_min_el", "+4", &HorizonSettings::dxMinEl, 4},
  };
  for (const Case& c : cases) {
    HorizonSettings s;
    EXPECT_EQ(ApplyHorizonSetting(s, c.key, c.value), "") << c.key << " = " << c.value;
    EXPECT_EQ(s.*c.field, c.expected) << c.key << " = " << c.value;
  }
  HorizonSettings s;
  EXPECT_EQ(ApplyHorizonSetting(s, "pressure_hpa", "850"), "");
  EXPECT_EQ(ApplyHorizonSetting(s, "temperature_c", "-12.5"), "");
  EXPECT_EQ(ApplyHorizonSetting(s, "humidity_pct", "100"), "");
  EXPECT_EQ(ApplyHorizonSetting(s, "refraction", "On"), "");
  EXPECT_EQ(ApplyHorizonSetting(s, "horizon", "MY_TREES.TXT"), "");
  EXPECT_EQ(s.weather.pressureHpa, 850);
  EXPECT_EQ(s.weather.temperatureC, -12.5);
  EXPECT_EQ(s.weather.humidityPct, 100);
  EXPECT_TRUE(s.refraction);
  EXPECT_EQ(s.horizonFile, "MY_TREES.TXT");
  EXPECT_EQ(ApplyHorizonSetting(s, "refraction", "off"), "");
  EXPECT_FALSE(s.refraction);
}

TEST(HorizonSettings, RefusedValuesKeepTheSetting) {
  const struct {
    const char* key;
    const char* value;
    const char* why;
  } cases[] = {
      {"antenna_max_el", "90.5", "antenna_max_el must be a number of degrees from 0 to 90"},
      {"antenna_max_el", "-1", "antenna_max_el must be a number of degrees from 0 to 90"},
      {"antenna_max_el", "high", "antenna_max_el must be a number of degrees from 0 to 90"},
      {"dx_min_el", "31", "dx_min_el must be a number of degrees from 0 to 30"},
      {"dx_min_el", "5 deg", "dx_min_el must be a number of degrees from 0 to 30"},
      {"dx_min_el", "nan", "dx_min_el must be a number of degrees from 0 to 30"},
      {"pressure_hpa", "1200", "pressure_hpa must be the air pressure in hPa from 300 to 1100"},
      {"temperature_c", "50", "temperature_c must be degrees Celsius from -40 to 45"},
      {"humidity_pct", "101", "humidity_pct must be the relative humidity in percent from 0 to 100"},
      {"refraction", "yes", "refraction must be on or off"},
      {"horizon", "../HORIZON.TXT", "horizon must name a file in the working directory"},
      {"horizon", "/etc/passwd", "horizon must name a file in the working directory"},
      {"horizon", "..", "horizon must name a file in the working directory"},
      {"horizont", "HORIZON.TXT", "unknown key horizont"},
  };
  for (const auto& c : cases) {
    HorizonSettings s;
    EXPECT_EQ(ApplyHorizonSetting(s, c.key, c.value), c.why) << c.key << " = " << c.value;
    const HorizonSettings defaults;
    EXPECT_EQ(s.antennaMaxEl, defaults.antennaMaxEl);
    EXPECT_EQ(s.dxMinEl, defaults.dxMinEl);
    EXPECT_EQ(s.horizonFile, defaults.horizonFile);
    EXPECT_EQ(s.refraction, defaults.refraction);
    EXPECT_EQ(s.weather.pressureHpa, defaults.weather.pressureHpa);
  }
}

TEST(HorizonSettings, ReadsEveryKeyAndReportsEachBadValueOnce) {
  const std::map<std::string, std::string> file = {
      {"horizon", "HORIZON.TXT"}, {"antenna_max_el", "75"}, {"dx_min_el", "99"},
      {"refraction", "on"},       {"pressure_hpa", "990"},  {"humidity_pct", "lots"},
  };
  std::vector<std::string> reports;
  const HorizonSettings s = ReadHorizonSettings(
      [&](const std::string& key) {
        const auto it = file.find(key);
        return it == file.end() ? std::string() : it->second;
      },
      reports);
  EXPECT_EQ(s.horizonFile, "HORIZON.TXT");
  EXPECT_EQ(s.antennaMaxEl, 75);
  EXPECT_EQ(s.dxMinEl, 0);
  EXPECT_TRUE(s.refraction);
  EXPECT_EQ(s.weather.pressureHpa, 990);
  EXPECT_EQ(s.weather.humidityPct, 60);
  EXPECT_EQ(reports,
            (std::vector<std::string>{
                "SELVCORE.CFG: dx_min_el = 99: dx_min_el must be a number of degrees from 0 to 30, default kept",
                "SELVCORE.CFG: humidity_pct = lots: humidity_pct must be the relative humidity in percent "
                "from 0 to 100, default kept"}));
}

// SELVCORE.CFG's reader knows every one of these keys: none is reported as
// unknown, and each value reaches this feature.
TEST(HorizonSettings, TheConfigFileKnowsEveryKey) {
  TempDir dir;
  std::string text;
  for (const char* key : kHorizonKeys) text += std::string(key) + " = 1\n";
  TempDir::Put("SELVCORE.CFG", text);
  for (const std::string& report : LoadConfig()) EXPECT_EQ(report.find("unknown key"), std::string::npos) << report;
  for (const char* key : kHorizonKeys) EXPECT_EQ(ConfigValue(key, ""), "1") << key;
}

}  // namespace

namespace {

// The shipped example SELVCORE.CFG shows every horizon setting but the
// profile's file with its default: uncommented, they change nothing.
TEST(HorizonSettings, TheShippedExampleShowsTheDefaults) {
  const std::string example = TempDir::Get(std::string(SELV_SOURCE_DIR) + "/data/SELVCORE.CFG");
  std::string uncommented;
  std::map<std::string, bool> shown;
  size_t start = 0;
  while (start < example.size()) {
    size_t end = example.find('\n', start);
    if (end == std::string::npos) end = example.size();
    const std::string line = example.substr(start, end - start);
    start = end + 1;
    for (const char* key : kHorizonKeys)
      if (line.rfind(std::string("# ") + key + " = ", 0) == 0) {
        uncommented += line.substr(2) + "\n";
        shown[key] = true;
      }
  }
  for (const char* key : kHorizonKeys) EXPECT_EQ(shown.count(key), std::string(key) == "horizon" ? 0u : 1u) << key;
  EXPECT_NE(example.find("horizon = HORIZON.TXT"), std::string::npos) << "how to name the shipped profile";

  TempDir dir;
  TempDir::Put("SELVCORE.CFG", uncommented);
  ASSERT_TRUE(LoadConfig().empty());
  std::vector<std::string> reports;
  const HorizonSettings s = LoadHorizonSettings(reports);
  EXPECT_TRUE(reports.empty());
  const HorizonSettings defaults;
  EXPECT_EQ(s.horizonFile, defaults.horizonFile);
  EXPECT_EQ(s.antennaMaxEl, defaults.antennaMaxEl);
  EXPECT_EQ(s.dxMinEl, defaults.dxMinEl);
  EXPECT_EQ(s.refraction, defaults.refraction);
  EXPECT_EQ(s.weather.pressureHpa, defaults.weather.pressureHpa);
  EXPECT_EQ(s.weather.temperatureC, defaults.weather.temperatureC);
  EXPECT_EQ(s.weather.humidityPct, defaults.weather.humidityPct);
  LoadConfig(dir.File("none"));
}

}  // namespace
