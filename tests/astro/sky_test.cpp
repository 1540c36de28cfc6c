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
#include "shared/real48.h"
#include "shared/state.h"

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

// Read_Sky_Table in a scratch working directory: what it tells of a good, a
// missing, a short and an empty file.
TEST(ReadSkyTable, TellsLoadedMissingOrDamaged) {
  const fs::path dir = fs::path(SELV_BINARY_DIR) / ("astro_read_sky_table_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const std::string file = (dir / "EME1.DAT").string();
  EXPECT_EQ(Read_Sky_Table(file.c_str()), SkyTableRead::Missing);
  const auto shipped = ReadBytes(kShipped);
  struct Case {
    size_t size;
    SkyTableRead read;
  };
  for (const Case& c : {Case{shipped.size(), SkyTableRead::Loaded}, Case{899, SkyTableRead::Damaged},
                        Case{0, SkyTableRead::Damaged}}) {
    {
      std::ofstream out(file, std::ios::binary | std::ios::trunc);
      out.write(reinterpret_cast<const char*>(shipped.data()), static_cast<std::streamsize>(c.size));
    }
    state.H.fill(-1);
    EXPECT_EQ(Read_Sky_Table(file.c_str()), c.read) << c.size;
    if (c.read == SkyTableRead::Loaded) {
      EXPECT_EQ(state.H[50], 49);
    }
  }
  fs::remove_all(dir);
}

}  // namespace
