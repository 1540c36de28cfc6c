#include "config/config.h"

#include <gtest/gtest.h>

#include "astro/ephemeris_model.h"
#include "tests/core/temp_dir.h"

namespace {

TEST(Config, AMissingFileGivesTheDefaults) {
  TempDir dir;
  EXPECT_TRUE(LoadConfig().empty());
  EXPECT_EQ(AppConfig().unlock, 357);
  EXPECT_EQ(AppConfig().printer, "PRINTER.TXT");
  EXPECT_TRUE(AppConfig().values.empty());
  EXPECT_EQ(ConfigValue("unlock", "none"), "none");
}

TEST(Config, ReadsKeysValuesAndComments) {
  TempDir dir;
  TempDir::Put("SELVCORE.CFG",
               "# station options\n"
               "\n"
               "  Unlock =  4711   # the protected entries\n"
               "printer=reports/out.txt\r\n"
               "Rotator_Tolerance = 2.5\n");
  EXPECT_TRUE(LoadConfig().empty());
  EXPECT_EQ(AppConfig().unlock, 4711);
  EXPECT_EQ(AppConfig().printer, "reports/out.txt");
  EXPECT_EQ(ConfigValue("ROTATOR_TOLERANCE", ""), "2.5");
  EXPECT_EQ(ConfigValue("unlock", ""), "4711");
}

TEST(Config, ReportsEachBadLineOnceAndKeepsTheDefault) {
  TempDir dir;
  TempDir::Put("SELVCORE.CFG",
               "unlock 12\n"           // no '='
               "= 5\n"                 // no key
               "unlock = twelve\n"     // not a number
               "unlock = -3\n"         // out of range
               "printer = |lpr\n"      // a command, not a file
               "printer =   \n"        // empty
               "printer = LPT.TXT\n");  // good
  const auto reports = LoadConfig();
  ASSERT_EQ(reports.size(), 6u);
  for (size_t i = 0; i < reports.size(); ++i) {
    EXPECT_NE(reports[i].find("SELVCORE.CFG line " + std::to_string(i + 1) + ":"), std::string::npos)
        << reports[i];
    EXPECT_LE(reports[i].size(), 80u) << "a report fits on one screen line";
  }
  EXPECT_EQ(AppConfig().unlock, 357);
  EXPECT_EQ(AppConfig().printer, "LPT.TXT");
  EXPECT_EQ(ConfigValue("unlock", "default"), "default");
}

// A key the program does not read is reported like a bad value, with the
// known key it is nearest to when a slip of one or two letters explains it.
TEST(Config, UnknownKeysAreReportedWithTheNearestKnownKey) {
  struct Case {
    std::string line;
    const char* report;  // after "SELVCORE.CFG line 1: "; nullptr: a key cut short
  };
  const Case cases[] = {
      {"rotater = 127.0.0.1:4533", "unknown key rotater (rotator?), ignored"},
      {"bogus_key = 3", "unknown key bogus_key, ignored"},
      {"Rig_Frequncy = 144120000", "unknown key rig_frequncy (rig_frequency?), ignored"},
      {"rgi = 127.0.0.1:4532", "unknown key rgi (rig?), ignored"},           // two letters swapped
      {"dopler = full", "unknown key dopler (doppler?), ignored"},           // one left out
      {"ephemeris_model = precise", "unknown key ephemeris_model, ignored"},  // too far from ephemeris
      {"colour set = mono", "unknown key colour set, ignored"},
      {"xy = 1", "unknown key xy, ignored"},  // two letters: any key is two edits away
      {std::string(300, 'k') + " = 1", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    TempDir dir;
    TempDir::Put("SELVCORE.CFG", c.line + "\n");
    const auto reports = LoadConfig();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_LE(reports[0].size(), 80u) << "a report fits on one screen line";
    if (c.report) {
      EXPECT_EQ(reports[0], std::string("SELVCORE.CFG line 1: ") + c.report);
    } else {
      EXPECT_EQ(reports[0].rfind("SELVCORE.CFG line 1: unknown key kkk", 0), 0u) << reports[0];
    }
    EXPECT_TRUE(AppConfig().values.empty()) << "the line is ignored";
  }
}

TEST(Config, LoadingAgainStartsFromTheDefaults) {
  TempDir dir;
  TempDir::Put("SELVCORE.CFG", "unlock = 1\n");
  LoadConfig();
  ASSERT_EQ(AppConfig().unlock, 1);
  std::filesystem::remove("SELVCORE.CFG");
  LoadConfig();
  EXPECT_EQ(AppConfig().unlock, 357);
}

// The ephemeris model and DUT1: accepted values put the model in force; a
// missing file or line keeps the compact theory and DUT1 = 0; a bad value is
// reported and the default kept.
TEST(Config, EphemerisAndDut1) {
  TempDir dir;
  EXPECT_TRUE(LoadConfig().empty());
  EXPECT_EQ(AppConfig().ephemeris, EphemerisKind::Classic);
  EXPECT_EQ(AppConfig().dut1, 0);
  EXPECT_EQ(Ephemeris().Kind(), EphemerisKind::Classic);

  struct Case {
    const char* text;
    EphemerisKind kind;
    double dut1;
    const char* report;  // the refusal, or nullptr
  };
  const Case cases[] = {
      {"ephemeris = precise\ndut1 = -0.35\n", EphemerisKind::Precise, -0.35, nullptr},
      {"EPHEMERIS = Precise\ndut1=0.9\n", EphemerisKind::Precise, 0.9, nullptr},
      {"ephemeris = classic\ndut1 = -0.9\n", EphemerisKind::Classic, -0.9, nullptr},
      {"dut1 = 0.2\n", EphemerisKind::Classic, 0.2, nullptr},
      {"ephemeris = de405\n", EphemerisKind::Classic, 0, "ephemeris must be classic or precise"},
      {"ephemeris =\n", EphemerisKind::Classic, 0, "ephemeris must be classic or precise"},
      {"dut1 = 1.2\n", EphemerisKind::Classic, 0, "dut1 must be seconds from -0.9 to 0.9"},
      {"dut1 = 0.3s\n", EphemerisKind::Classic, 0, "dut1 must be seconds from -0.9 to 0.9"},
      {"dut1 = nan\n", EphemerisKind::Classic, 0, "dut1 must be seconds from -0.9 to 0.9"},
      {"ephemeris = precise\ndut1 = -7\n", EphemerisKind::Precise, 0, "dut1 must be seconds from -0.9 to 0.9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    TempDir::Put("SELVCORE.CFG", c.text);
    const auto reports = LoadConfig();
    EXPECT_EQ(AppConfig().ephemeris, c.kind);
    EXPECT_EQ(AppConfig().dut1, c.dut1);
    EXPECT_EQ(Ephemeris().Kind(), c.kind);
    if (c.report) {
      ASSERT_EQ(reports.size(), 1u);
      EXPECT_NE(reports[0].find(c.report), std::string::npos) << reports[0];
      EXPECT_NE(reports[0].find("ignored"), std::string::npos) << reports[0];
    } else {
      EXPECT_TRUE(reports.empty());
    }
  }
  std::filesystem::remove("SELVCORE.CFG");
  LoadConfig();
  EXPECT_EQ(Ephemeris().Kind(), EphemerisKind::Classic);
}

}  // namespace
