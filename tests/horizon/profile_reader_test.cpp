// The horizon profile file: a table of good files with the horizon they give
// at chosen azimuths, and a table of bad ones with the lines they report.
#include "horizon/profile_reader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/core/temp_dir.h"

namespace {

struct Probe {
  double azimuth, elevation;
};

struct GoodFile {
  const char* what;
  std::string text;
  std::vector<Probe> probes;
};

std::string Points(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += std::to_string((i % 3600) * 0.1) + " " + std::to_string(i % 7) + "\n";
  return text;
}

TEST(HorizonProfileReader, GoodFiles) {
  const GoodFile files[] = {
      {"comments and blank lines",
       "# trees to the north, a roof to the south\n\n  0 2   # the oak\n90 4\n\n\t\n180 6\n270 4\n",
       {{0, 2}, {45, 3}, {90, 4}, {135, 5}, {180, 6}, {315, 3}}},
      {"wrap through north",
       "350 10\n10 0\n",
       {{0, 5}, {355, 7.5}, {5, 2.5}, {360, 5}, {-5, 7.5}, {725, 2.5}, {180, 5}}},
      {"one point is a flat horizon", "123 7.5\n", {{0, 7.5}, {123, 7.5}, {300, 7.5}}},
      {"azimuths in any order", "270 8\n90 2\n180 5\n0 1\n", {{45, 1.5}, {135, 3.5}, {225, 6.5}, {315, 4.5}}},
      {"CRLF line ends, tabs, a sign, no last newline", "0\t+3\r\n180\t3.0\r\n90 -1.5", {{45, 0.75}, {270, 3}}},
      {"a wall: two points at one azimuth", "0 0\n90 0\n90 20\n180 20\n", {{45, 0}, {90, 20}, {135, 20}, {270, 10}}},
      {"north given as 360 too", "0 5\n180 5\n360 9\n", {{0, 9}, {90, 5}, {270, 7}, {359, 8.9777777777777779}}},
      {"the limits", "0 -5\n180 90\n360 -5\n", {{90, 42.5}, {180, 90}, {0, -5}}},
      {"exactly 3600 points", Points(3600), {{0.05, 0.5}, {359.9, 1}}},
  };
  for (const GoodFile& f : files) {
    const ProfileReading r = ParseHorizonProfile(f.text, "HORIZON.TXT");
    ASSERT_TRUE(r.profile) << f.what << ": " << (r.errors.empty() ? "" : r.errors.front());
    EXPECT_TRUE(r.errors.empty()) << f.what;
    for (const Probe& p : f.probes)
      EXPECT_NEAR(r.profile->ElevationAt(p.azimuth), p.elevation, 1e-9) << f.what << " at " << p.azimuth;
  }
}

struct BadFile {
  const char* what;
  std::string text;
  std::vector<std::string> errors;  // before the closing "left off" line
};

TEST(HorizonProfileReader, BadFiles) {
  const std::string notTwo = "not two numbers (azimuth and elevation in degrees)";
  std::vector<std::string> manyErrors;
  std::string manyBad;
  for (int i = 1; i <= 13; ++i) {
    manyBad += "x\n";
    if (i <= 10) manyErrors.push_back("H.TXT line " + std::to_string(i) + ": " + notTwo);
  }
  manyErrors.push_back("H.TXT: 3 more bad lines");
  const BadFile files[] = {
      {"one number", "0 2\n90\n", {"H.TXT line 2: " + notTwo}},
      {"three numbers", "0 2 3\n", {"H.TXT line 1: " + notTwo}},
      {"a word", "north 5\n", {"H.TXT line 1: " + notTwo}},
      {"a decimal comma", "0 2,5\n", {"H.TXT line 1: " + notTwo}},
      {"not a number", "0 nan\n10 inf\n", {"H.TXT line 1: " + notTwo, "H.TXT line 2: " + notTwo}},
      {"azimuth out of range",
       "361 2\n-1 2\n",
       {"H.TXT line 1: azimuth must be from 0 to 360 degrees", "H.TXT line 2: azimuth must be from 0 to 360 degrees"}},
      {"elevation out of range",
       "# edge\n0 -5.1\n10 90.01\n",
       {"H.TXT line 2: elevation must be from -5 to 90 degrees",
        "H.TXT line 3: elevation must be from -5 to 90 degrees"}},
      {"good and bad lines mixed: the bad ones by number",
       "# c\n0 1\nx\n\n90 100\n180 3\n",
       {"H.TXT line 3: " + notTwo, "H.TXT line 5: elevation must be from -5 to 90 degrees"}},
      {"more than 3600 points", "# many\n" + Points(3605), {"H.TXT line 3602: more than 3600 points"}},
      {"no points at all", "# only a comment\n\n", {"H.TXT: no points (\"AZ EL\" lines)"}},
      {"an empty file", "", {"H.TXT: no points (\"AZ EL\" lines)"}},
      {"many bad lines: ten shown, the rest counted", manyBad, manyErrors},
  };
  for (const BadFile& f : files) {
    const ProfileReading r = ParseHorizonProfile(f.text, "H.TXT");
    EXPECT_FALSE(r.profile) << f.what;
    std::vector<std::string> expected = f.errors;
    expected.push_back("H.TXT: horizon profile left off, the horizon is flat");
    EXPECT_EQ(r.errors, expected) << f.what;
  }
}

TEST(HorizonProfileReader, ReadsTheNamedFile) {
  TempDir dir;
  TempDir::Put("HORIZON.TXT", "0 3\n180 5\n");
  const ProfileReading good = ReadHorizonProfile("HORIZON.TXT");
  ASSERT_TRUE(good.profile);
  EXPECT_DOUBLE_EQ(good.profile->ElevationAt(90), 4);

  TempDir::Put("BAD.TXT", "0 3\n180\n");
  EXPECT_EQ(ReadHorizonProfile("BAD.TXT").errors,
            (std::vector<std::string>{"BAD.TXT line 2: not two numbers (azimuth and elevation in degrees)",
                                      "BAD.TXT: horizon profile left off, the horizon is flat"}));
}

TEST(HorizonProfileReader, AMissingOrUnusableFileIsReportedTheSameWay) {
  TempDir dir;
  std::filesystem::create_directory("FOLDER.TXT");
  const struct {
    const char* name;
    const char* why;
  } cases[] = {{"NOPE.TXT", "not found"}, {"FOLDER.TXT", "not a regular file"}};
  for (const auto& c : cases) {
    const ProfileReading r = ReadHorizonProfile(c.name);
    EXPECT_FALSE(r.profile) << c.name;
    EXPECT_EQ(r.errors,
              (std::vector<std::string>{std::string(c.name) + ": " + c.why,
                                        std::string(c.name) + ": horizon profile left off, the horizon is flat"}));
  }
}

TEST(HorizonProfileReader, LowestAndHighestPoints) {
  const HorizonProfile p({{10, 3}, {200, -2}, {300, 12}, {90, 0}});
  EXPECT_EQ(p.Lowest(), -2);
  EXPECT_EQ(p.Highest(), 12);
  const HorizonProfile flat({{5, 4}});
  EXPECT_EQ(flat.Lowest(), 4);
  EXPECT_EQ(flat.Highest(), 4);
}

// The example that init copies into a new working directory reads cleanly.
TEST(HorizonProfileReader, TheShippedExampleReadsCleanly) {
  const ProfileReading r = ReadHorizonProfile(std::string(SELV_SOURCE_DIR) + "/data/HORIZON.TXT");
  ASSERT_TRUE(r.profile) << (r.errors.empty() ? "" : r.errors.front());
  EXPECT_GE(r.profile->Points().size(), 4u);
}

}  // namespace
