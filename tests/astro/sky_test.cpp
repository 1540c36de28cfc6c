#include "astro/sky.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#include "astro/sky_table_source.h"
#include "astro_test_support.h"
#include "console/crt.h"
#include "console/headless.h"
#include "console/platform.h"
#include "core/real48.h"
#include "core/state.h"

namespace {

namespace fs = std::filesystem;

std::vector<uint8_t> ReadBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string ReadText(const fs::path& p) {
  std::ifstream in(p);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const fs::path kSource = fs::path(SELV_SOURCE_DIR) / "data/src/sky-table.txt";
const fs::path kShipped = fs::path(SELV_SOURCE_DIR) / "data/EME1.DAT";

// Right ascension in hours to the saved Moon right ascension (radians),
// nudged so that the routine reads back exactly those hours where a double
// allows; false when none does.
bool MoonAtHours(double hours) {
  const double first = hours / 24 * state.TP;
  double up = first, down = first;
  for (int step = 0; step < 16; ++step) {
    for (double ra : {up, down}) {
      if (ra / state.TP * 24 == hours) {
        state.MRA = ra;
        return true;
      }
    }
    up = std::nextafter(up, 1e9);
    down = std::nextafter(down, -1e9);
  }
  state.MRA = first;
  return false;
}

class SkyTable : public ::testing::Test {
 protected:
  void SetUp() override {
    SetAstroConstants();
    // Break points one hour apart from 0 h; temperatures easy to follow.
    for (int j = 1; j <= 50; ++j) {
      state.H[j] = j - 1;
      state.H1[j] = 100 + 10 * j;
      state.H2[j] = 20 + j * j;
    }
    state.H1[1] = 250;
  }
};

TEST_F(SkyTable, InterpolatesBetweenOneHourBreakPoints) {
  struct Case {
    double hours;
    int band;
    double kt;
  };
  const Case cases[] = {
      {3.5, 2, std::trunc(140 + 0.5 * (150 - 140))},  // i = 5: H1[4] = 140, H1[5] = 150
      {3.5, 3, std::trunc(36 + 0.5 * (45 - 36))},     // H2[4] = 36, H2[5] = 45
      {3.75, 9, std::trunc(36 + 0.75 * 9)},           // truncated: 42
      {0.5, 2, std::trunc(250 + 0.5 * (120 - 250))},  // below H[2]: i = 2
      {24, 4, 25 * 25 + 20},                          // at H[25]: i = 26, H2[25]
      {49.5, 3, std::trunc(2421 + 1.5 * (2520 - 2421))},  // beyond H[50]: extrapolates with i = 50
  };
  for (const auto& c : cases) {
    MoonAtHours(c.hours);
    state.B = static_cast<Integer>(c.band);
    Sky_Noise_Routine1();
    EXPECT_EQ(state.KT, c.kt) << c.hours << " h, band " << c.band;
  }
}

TEST_F(SkyTable, FiftyMegahertzScalesTheLowBandColumn) {
  MoonAtHours(0);
  state.B = 1;
  Sky_Noise_Routine1();
  EXPECT_DOUBLE_EQ(state.KT, 1850);  // 250 K * 7.4
  EXPECT_EQ(state.SKT.str(), "1850");
  state.B = 2;
  Sky_Noise_Routine1();
  EXPECT_EQ(state.KT, 250);
  EXPECT_EQ(state.SKT.str(), " 250");
  for (int band = 3; band <= 9; ++band) {
    state.B = static_cast<Integer>(band);
    Sky_Noise_Routine1();
    EXPECT_EQ(state.KT, 21) << band;
    EXPECT_EQ(state.SKT.str(), "  21");
  }
}

TEST_F(SkyTable, TemperaturesAboveFourDigitsReadInThousands) {
  state.H1[19] = 2846;  // 18 h at 144 MHz; 21060 K at 50 MHz
  MoonAtHours(18);
  state.B = 1;
  Sky_Noise_Routine1();
  EXPECT_NEAR(state.KT, 21060.4, 1e-6);
  EXPECT_EQ(state.SKT.str(), " 21k");
}

struct SunCase {
  double moonAz, moonEl, sunAz, sunEl, bw;
  const char* skt;
};

TEST_F(SkyTable, SunInTheBeamAndEclipse) {
  const SunCase cases[] = {
      {180, 30, 185, 30, 10, " Sun"},    // 5 degrees away, beam 10
      {180, 30, 180.3, 30.3, 10, " Ecl"},  // within 0.6 degrees both ways
      {180, 30, 180.3, 31, 10, " Sun"},
      {180, 30, 195, 30, 10, " 250"},    // outside the beam in azimuth
      {180, 30, 180, 45, 10, " 250"},    // outside in elevation
      {359, 20, 1, 20, 3, " Sun"},       // 2 degrees apart across north
      {1, 20, 359, 20, 3, " Sun"},
      {359, 20, 1, 20, 1, " 250"},
      {359.8, 20, 0.1, 20.2, 3, " Ecl"},
  };
  for (const auto& c : cases) {
    MoonAtHours(0);
    state.B = 2;
    state.MAZ = Rad(c.moonAz);
    state.MEL = Rad(c.moonEl);
    state.SAZ = Rad(c.sunAz);
    state.SEL = Rad(c.sunEl);
    state.BW = c.bw;
    Sky_Noise_Routine();
    EXPECT_EQ(state.SKT.str(), c.skt) << c.moonAz << " " << c.sunAz << " " << c.sunEl;
  }
}

// The figures of the documented source, by whole hour 0..24: 144 MHz, 432 MHz.
const double kFigures[25][2] = {
    {260, 17},  {292, 19},  {342, 23},  {363, 24},  {380, 24},   {484, 30},  {548, 36},
    {408, 26},  {276, 19},  {193, 13},  {202, 14},  {223, 15},   {271, 17},  {327, 22},
    {346, 22},  {460, 29},  {603, 35},  {1337, 67}, {2846, 207}, {1206, 59}, {483, 28},
    {362, 23},  {308, 21},  {276, 18},  {260, 17},
};

TEST(ShippedSkyTable, RegeneratesByteForByte) {
  std::vector<uint8_t> built;
  std::string error;
  ASSERT_TRUE(Build_Sky_Table(ReadText(kSource), built, error)) << error;
  EXPECT_EQ(built, ReadBytes(kShipped));
}

TEST(ShippedSkyTable, HoldsFiftyAscendingRowsOneHourApart) {
  const auto bytes = ReadBytes(kShipped);
  ASSERT_EQ(bytes.size(), 150u * 6);
  ASSERT_TRUE(Decode_Sky_Table(bytes.data(), bytes.size()));
  for (int j = 1; j <= 50; ++j) {
    EXPECT_EQ(state.H[j], j - 1) << j;
    if (j > 1) {
      EXPECT_GT(state.H[j], state.H[j - 1]);
    }
    const int hour = j <= 25 ? j - 1 : 24;
    EXPECT_EQ(state.H1[j], kFigures[hour][0]) << j;
    EXPECT_EQ(state.H2[j], kFigures[hour][1]) << j;
  }
}

TEST(ShippedSkyTable, TemperatureAtWholeHoursAndHalfway) {
  SetAstroConstants();
  const auto bytes = ReadBytes(kShipped);
  ASSERT_TRUE(Decode_Sky_Table(bytes.data(), bytes.size()));
  for (int hour = 0; hour < 24; ++hour) {
    for (int band : {2, 3}) {
      const int col = band == 2 ? 0 : 1;
      const double a = kFigures[hour][col], b = kFigures[hour + 1][col];
      state.B = static_cast<Integer>(band);
      const bool exact = MoonAtHours(hour);
      Sky_Noise_Routine1();
      if (exact) {
        EXPECT_EQ(state.KT, a) << hour << " h band " << band;
      } else {
        // A rounding error off the hour truncates to at most one kelvin less.
        EXPECT_GE(state.KT, a - 1) << hour << " h band " << band;
        EXPECT_LE(state.KT, a) << hour << " h band " << band;
      }
      MoonAtHours(hour + 0.5);
      Sky_Noise_Routine1();
      EXPECT_EQ(state.KT, std::trunc((a + b) / 2)) << hour + 0.5 << " h band " << band;
    }
  }
}

TEST(SkyTableSource, RefusesBadSources) {
  const std::string good = ReadText(kSource);
  std::vector<uint8_t> bytes;
  std::string error;
  struct Case {
    std::string text, says;
  };
  std::string short49 = good.substr(0, good.rfind("49 "));
  std::string unsorted = good;
  unsorted.replace(unsorted.find("\n3 "), 3, "\n1 ");
  const Case cases[] = {
      {short49, "49 rows"},
      {unsorted, "ascend"},
      {good + "50 1 2 3\n", "three numbers"},
      {good + "x 1 2\n", "not a number"},
      {"", "0 rows"},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(Build_Sky_Table(c.text, bytes, error));
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
  }
}

// Runs Noise_Data in a scratch working directory holding `bytes` as EME1.DAT
// (or no file when `write` is false).
class NoiseDataFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // One folder per test and process: ctest may run tests side by side.
    dir_ = fs::path(SELV_BINARY_DIR) / ("astro_noise_data_" +
                                        std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                                        "_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    old_ = fs::current_path();
    fs::current_path(dir_);
  }
  void TearDown() override {
    fs::current_path(old_);
    fs::remove_all(dir_);
  }
  void WriteFile(const std::vector<uint8_t>& bytes) {
    std::ofstream out("EME1.DAT", std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  // The exit code, or -1 when the program went on.
  int Run(HeadlessConsole& console, int64_t& waitedMicros) {
    const int64_t start = console.platform.Now();
    int code = -1;
    try {
      Noise_Data();
    } catch (const ProgramExit& e) {
      code = e.code;
    }
    waitedMicros = console.platform.Now() - start;
    return code;
  }
  fs::path dir_, old_;
};

TEST_F(NoiseDataFile, LoadsTheShippedTable) {
  WriteFile(ReadBytes(kShipped));
  HeadlessConsole console;
  state.H.fill(-1);
  int64_t waited = 0;
  EXPECT_EQ(Run(console, waited), -1);
  EXPECT_EQ(state.H[50], 49);
  EXPECT_EQ(state.H1[19], 2846);
  EXPECT_EQ(state.H2[19], 207);
  EXPECT_EQ(ScreenRow(1), std::string(80, ' '));
}

TEST_F(NoiseDataFile, MissingOrDamagedFileEndsWithOneLine) {
  struct Case {
    bool write;
    size_t size;
    const char* message;
  };
  const Case cases[] = {
      {false, 0, "File EME1.DAT not found on Disk !!"},
      {true, 0, "File EME1.DAT is damaged !!"},
      {true, 899, "File EME1.DAT is damaged !!"},
      {true, 6 * 149, "File EME1.DAT is damaged !!"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    fs::remove("EME1.DAT");
    if (c.write) {
      auto bytes = ReadBytes(kShipped);
      bytes.resize(c.size);
      WriteFile(bytes);
    }
    HeadlessConsole console;
    GotoXY(30, 12);
    ::Write("left over");
    int64_t waited = 0;
    EXPECT_EQ(Run(console, waited), 0);
    const std::string msg = c.message;
    EXPECT_EQ(ScreenText(1, 1, static_cast<int>(msg.size())), msg);
    EXPECT_EQ(ScreenRow(12), std::string(80, ' '));
    EXPECT_EQ(ScreenRow(2), std::string(80, ' '));
    EXPECT_GE(waited, 3000 * 1000);
    EXPECT_LT(waited, 3100 * 1000);
  }
}

}  // namespace
