#include "core/settings_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <cmath>
#include <filesystem>
#include <initializer_list>
#include <string>

#include "console/colors.h"
#include "console/crt.h"
#include "console/headless.h"
#include "core/startup.h"
#include "file_size_limit.h"
#include "shared/state.h"
#include "temp_dir.h"

namespace {

namespace fs = std::filesystem;

// A record built by hand from the byte offsets of the layout, with reals
// from the worked examples of the 6-byte form.
class Fixture {
 public:
  Fixture() {
    Text(0, "Melbourne");
    Text(16, "ZZ9QQ");
    bytes_[25] = 'S';
    bytes_[26] = 'E';
    bytes_[27] = 'M';
    bytes_[28] = 'L';
    Real(29, {0x84, 0, 0, 0, 0, 0x20});         // GMT 10
    Real(35, {0x81, 0, 0, 0, 0, 0});            // Tx_Feed 1
    Real(41, {0x80, 0, 0, 0, 0, 0});            // Rx_NF 0.5
    Real(47, {0x81, 0, 0, 0, 0, 0x80});         // Rx_Feed -1
    Real(53, {0x84, 0x33, 0x33, 0x33, 0x33, 0x13});  // Ant_Gain 9.2
    Real(59, {0, 0, 0, 0, 0, 0});               // BTx_Feed 0
    Real(65, {0x87, 0xCD, 0xCC, 0xCC, 0xCC, 0x47});  // BRx_NF 99.9
    Real(71, {0x80, 0, 0, 0, 0, 0});            // BRx_Feed 0.5
    Real(77, {0x84, 0, 0, 0, 0, 0x20});         // BAnt_Gain 10
    Real(83, {0x8B, 0, 0, 0, 0, 0x34});         // Tx_Output 1440
    Real(89, {0x81, 0, 0, 0, 0, 0});            // BTx_Output 1
    Real(95, {0x84, 0, 0, 0, 0, 0x20});         // Rx_BW 10
    Real(101, {0x8B, 0, 0, 0, 0, 0x34});        // BRx_BW 1440
    Real(107, {0x84, 0x33, 0x33, 0x33, 0x33, 0x13});  // BW 9.2
    Int(113, 37);   // LAD
    Int(115, 30);   // LAM
    Int(117, 145);  // LOD
    Int(119, 5);    // LOM
    Int(121, 0);    // Lase
    Int(123, 59);   // Lose
    Int(125, 2);    // TopMargin
    Int(127, 3);    // BottomMargin
    Int(129, 66);   // PageLength
    Int(131, -90);  // MaxGHA
    Int(133, -25);  // MinDec
    Int(135, 300);  // MaxDec
    Int(137, 15);   // DT
    Int(139, 3);    // PP
    Int(141, 1);    // T
    Int(143, 4);    // B
    Int(145, 2);    // AntennaeMount
    Int(147, 3);    // Period
    Int(149, 2);    // Tx
    Int(151, 1);    // Sequence
    Int(153, 1);    // SoundKey
  }
  void Text(size_t at, std::string_view s) {
    bytes_[at] = static_cast<char>(s.size());
    for (size_t i = 0; i < s.size(); ++i) bytes_[at + 1 + i] = s[i];
  }
  void Real(size_t at, std::initializer_list<int> six) {
    for (int b : six) bytes_[at++] = static_cast<char>(b);
  }
  void Int(size_t at, int v) {
    bytes_[at] = static_cast<char>(v & 0xFF);
    bytes_[at + 1] = static_cast<char>((v >> 8) & 0xFF);
  }
  char& operator[](size_t i) { return bytes_[i]; }
  const std::string& bytes() const { return bytes_; }

 private:
  std::string bytes_ = std::string(155, '\0');
};

class SettingsFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    state = SharedState{};
    Set_Values();
  }
  HeadlessConsole console;
  TempDir dir;
};

TEST_F(SettingsFileTest, TheHandBuiltRecordLoadsFieldByField) {
  TempDir::Put("EME0.DAT", Fixture().bytes());
  ASSERT_EQ(LoadSettingsFile("EME0.DAT"), SettingsLoad::Loaded);
  const SharedState& s = state;
  EXPECT_EQ(s.QTH, "Melbourne");
  EXPECT_EQ(s.CALL, "ZZ9QQ");
  EXPECT_EQ(s.LAS, 'S');
  EXPECT_EQ(s.LOS, 'E');
  EXPECT_EQ(s.ColorValue, 'M');
  EXPECT_EQ(s.ComputerTime, 'L');
  EXPECT_EQ(s.GMT, 10.0);
  EXPECT_EQ(s.Tx_Feed, 1.0);
  EXPECT_EQ(s.Rx_NF, 0.5);
  EXPECT_EQ(s.Rx_Feed, -1.0);
  EXPECT_NEAR(s.Ant_Gain, 9.2, 1e-10);
  EXPECT_EQ(s.BTx_Feed, 0.0);
  EXPECT_NEAR(s.BRx_NF, 99.9, 1e-10);
  EXPECT_EQ(s.BRx_Feed, 0.5);
  EXPECT_EQ(s.BAnt_Gain, 10.0);
  EXPECT_EQ(s.Tx_Output, 1440.0);
  EXPECT_EQ(s.BTx_Output, 1.0);
  EXPECT_EQ(s.Rx_BW, 10.0);
  EXPECT_EQ(s.BRx_BW, 1440.0);
  EXPECT_NEAR(s.BW, 9.2, 1e-10);
  EXPECT_EQ(s.LAD, 37);
  EXPECT_EQ(s.LAM, 30);
  EXPECT_EQ(s.LOD, 145);
  EXPECT_EQ(s.LOM, 5);
  EXPECT_EQ(s.Lase, 0);
  EXPECT_EQ(s.Lose, 59);
  EXPECT_EQ(s.TopMargin, 2);
  EXPECT_EQ(s.BottomMargin, 3);
  EXPECT_EQ(s.PageLength, 66);
  EXPECT_EQ(s.MaxGHA, -90);
  EXPECT_EQ(s.MinDec, -25);
  EXPECT_EQ(s.MaxDec, 300);
  EXPECT_EQ(s.DT, 15);
  EXPECT_EQ(s.PP, 3);
  EXPECT_EQ(s.T, 1);
  EXPECT_EQ(s.B, 4);
  EXPECT_EQ(s.AntennaeMount, 2);
  EXPECT_EQ(s.Period, 3);
  EXPECT_EQ(s.Tx, 2);
  EXPECT_EQ(s.Sequence, 1);
  EXPECT_EQ(s.SoundKey, 1);
  // Derived values: 37 deg 30 min south; 145 deg 5 min 59 s east.
  EXPECT_NEAR(s.N1, -0.654498469, 1e-9);
  EXPECT_NEAR(s.E1, (145 + 5 / 60.0 + 59 / 3600.0) * M_PI / 180, 1e-12);
  EXPECT_EQ(s.TIME, "Summer");
  EXPECT_EQ(s.BAND, -1296e6);
  EXPECT_EQ(s.TempGMT, 10.0);
}

TEST_F(SettingsFileTest, SavingTheLoadedRecordGivesTheFixtureByteForByte) {
  TempDir::Put("EME0.DAT", Fixture().bytes());
  ASSERT_EQ(LoadSettingsFile("EME0.DAT"), SettingsLoad::Loaded);
  ASSERT_TRUE(SaveSettingsFile("SAVED.DAT"));
  EXPECT_EQ(TempDir::Get("SAVED.DAT"), Fixture().bytes());
}

TEST_F(SettingsFileTest, UnusedStringPositionsAreIgnoredOnReadingAndZeroOnWriting) {
  Fixture withJunk;
  for (size_t i = 1 + 9; i < 16; ++i) withJunk[i] = 'x';   // after "Melbourne"
  for (size_t i = 1 + 5; i < 9; ++i) withJunk[16 + i] = '?';  // after "ZZ9QQ"
  TempDir::Put("EME0.DAT", withJunk.bytes());
  ASSERT_EQ(LoadSettingsFile("EME0.DAT"), SettingsLoad::Loaded);
  EXPECT_EQ(state.QTH, "Melbourne");
  EXPECT_EQ(state.CALL, "ZZ9QQ");
  ASSERT_TRUE(SaveSettingsFile("SAVED.DAT"));
  EXPECT_EQ(TempDir::Get("SAVED.DAT"), Fixture().bytes());
}

TEST_F(SettingsFileTest, OfTwoRecordsTheSecondIsInForceAndASaveWritesOne) {
  Fixture first, second;
  for (size_t i = 16; i < 25; ++i) second[i] = 0;
  second.Text(16, "ZZ5B");
  second.Int(143, 7);
  TempDir::Put("EME0.DAT", first.bytes() + second.bytes());
  ASSERT_EQ(LoadSettingsFile("EME0.DAT"), SettingsLoad::Loaded);
  EXPECT_EQ(state.CALL, "ZZ5B");
  EXPECT_EQ(state.B, 7);
  EXPECT_EQ(state.BAND, -5600e6);
  ASSERT_TRUE(SaveSettingsFile("EME0.DAT"));
  EXPECT_EQ(fs::file_size("EME0.DAT"), 155u);
  EXPECT_EQ(TempDir::Get("EME0.DAT"), second.bytes());
}

TEST_F(SettingsFileTest, HemisphereLettersInEitherCase) {
  struct Case {
    char las, los;
    bool south, west;
  };
  const Case cases[] = {{'S', 'E', true, false}, {'s', 'e', true, false}, {'N', 'W', false, true},
                        {'n', 'w', false, true}, {'X', '?', false, false}, {0, 0, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(1, c.las) + std::string(1, c.los));
    Fixture f;
    f[25] = c.las;
    f[26] = c.los;
    TempDir::Put("EME0.DAT", f.bytes());
    ASSERT_EQ(LoadSettingsFile("EME0.DAT"), SettingsLoad::Loaded);
    EXPECT_NEAR(state.N1, c.south ? -0.654498469 : 0.654498469, 1e-9);
    EXPECT_EQ(state.E1 < 0, c.west);
    EXPECT_EQ(state.N, state.N1);
    EXPECT_EQ(state.E, state.E1);
  }
}

TEST_F(SettingsFileTest, LoadThenSaveKeepsEveryFieldBitForBit) {
  // Reals of awkward values, out-of-range set-up numbers and odd characters.
  state.QTH = "Fifteen chars!!";
  state.CALL = "8 chars.";
  state.LAS = 's', state.LOS = 'w', state.ColorValue = '\x01', state.ComputerTime = 'x';
  double reals[] = {1.0 / 3, -2.0 / 7, 1e-30, 1.7e38, -123456.789, 23.5, 0.1, 9.9, 47.11, -0.5,
                    3e-39, 65535.0, 6.02e23, 1e10};
  double* fields[] = {&state.GMT,      &state.Tx_Feed,  &state.Rx_NF,    &state.Rx_Feed,
                      &state.Ant_Gain, &state.BTx_Feed, &state.BRx_NF,   &state.BRx_Feed,
                      &state.BAnt_Gain, &state.Tx_Output, &state.BTx_Output, &state.Rx_BW,
                      &state.BRx_BW,   &state.BW};
  for (size_t i = 0; i < std::size(fields); ++i) *fields[i] = reals[i];
  state.LAD = -1, state.LAM = 32767, state.LOD = -32768, state.DT = 5000, state.PP = 9;
  state.B = 12, state.AntennaeMount = 0, state.Period = -1, state.T = 7, state.Tx = 3;
  state.MaxGHA = 1234, state.MinDec = -4321, state.MaxDec = 17;
  ASSERT_TRUE(SaveSettingsFile("EME0.DAT"));
  const std::string first = TempDir::Get("EME0.DAT");
  ASSERT_EQ(first.size(), 155u);

  state = SharedState{};
  Set_Values();
  ASSERT_EQ(LoadSettingsFile("EME0.DAT"), SettingsLoad::Loaded);
  EXPECT_EQ(state.B, 12);
  EXPECT_EQ(state.BAND, 0.0) << "an unknown band leaves BAND at its start value";
  EXPECT_EQ(state.TIME, "") << "an unknown T leaves TIME as it was";
  ASSERT_TRUE(SaveSettingsFile("AGAIN.DAT"));
  EXPECT_EQ(TempDir::Get("AGAIN.DAT"), first);
}

TEST_F(SettingsFileTest, AnEmptyFileGivesAllZero) {
  TempDir::Put("EME0.DAT", "");
  state.CALL = "OLD";
  ASSERT_EQ(LoadSettingsFile("EME0.DAT"), SettingsLoad::Loaded);
  EXPECT_EQ(state.CALL, "");
  EXPECT_EQ(state.B, 0);
  EXPECT_EQ(state.BAND, 0.0);
  EXPECT_EQ(state.LAS, 0);
  EXPECT_EQ(state.N1, 0.0);
}

TEST_F(SettingsFileTest, DamagedAndMissingFilesLeaveTheStateAlone) {
  struct Case {
    const char* name;
    void (*make)();
    SettingsLoad expected;
  };
  const Case cases[] = {
      {"154 bytes", [] { TempDir::Put("EME0.DAT", Fixture().bytes().substr(0, 154)); },
       SettingsLoad::Damaged},
      {"156 bytes", [] { TempDir::Put("EME0.DAT", Fixture().bytes() + "x"); },
       SettingsLoad::Damaged},
      {"one and a half records",
       [] { TempDir::Put("EME0.DAT", Fixture().bytes() + Fixture().bytes().substr(0, 77)); },
       SettingsLoad::Damaged},
      {"a folder", [] { fs::create_directory("EME0.DAT"); }, SettingsLoad::Damaged},
      {"missing", [] {}, SettingsLoad::Missing},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all("EME0.DAT");
    c.make();
    state.CALL = "KEEP";
    state.B = 2;
    EXPECT_EQ(LoadSettingsFile("EME0.DAT"), c.expected);
    EXPECT_EQ(state.CALL, "KEEP");
    EXPECT_EQ(state.B, 2);
  }
}

struct Stop {
  const char* setup;
  const char* message;
};

TEST_F(SettingsFileTest, HOMEDATAStopsWithItsMessageAndExitCodeZero) {
  const Stop stops[] = {{"", "File EME0.DAT not found on Disk !!"},
                        {"short", "File EME0.DAT is damaged !!"}};
  for (const Stop& stop : stops) {
    SCOPED_TRACE(stop.message);
    fs::remove_all("EME0.DAT");
    const std::string shortFile = Fixture().bytes().substr(0, 154);
    if (*stop.setup) TempDir::Put("EME0.DAT", shortFile);
    const int64_t start = console.platform.Now();
    int code = -1;
    try {
      HOMEDATA();
    } catch (const ProgramExit& e) {
      code = e.code;
    }
    EXPECT_EQ(code, 0);
    EXPECT_EQ(ScreenText(1, 1, static_cast<int>(std::string(stop.message).size())), stop.message);
    EXPECT_EQ(ScreenAttr(1, 1), Attr(Yellow, Black));
    EXPECT_EQ(ScreenRow(2), std::string(80, ' '));
    EXPECT_GE(console.platform.Now() - start, 3000 * 1000);
    if (*stop.setup) {
      EXPECT_EQ(TempDir::Get("EME0.DAT"), shortFile) << "the damaged file is left untouched";
    } else {
      EXPECT_FALSE(fs::exists("EME0.DAT")) << "a missing file is not created";
    }
  }
}


TEST_F(SettingsFileTest, AFailedHomeSaveKeepsTheOldFileAndSaysSo) {
  TempDir::Put("EME0.DAT", Fixture().bytes());
  ASSERT_EQ(LoadSettingsFile("EME0.DAT"), SettingsLoad::Loaded);
  state.B = 1;
  bool saved = true;
  {
    FileSizeLimit limit(100);  // a full disk after 100 bytes
    saved = HomeSave();
  }
  EXPECT_FALSE(saved);
  EXPECT_EQ(TempDir::Get("EME0.DAT"), Fixture().bytes());
  EXPECT_NE(ScreenRow(19).find("settings NOT saved"), std::string::npos) << ScreenDump();
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
  // The program runs on: the next save works.
  EXPECT_TRUE(HomeSave());
  ASSERT_EQ(LoadSettingsFile("EME0.DAT"), SettingsLoad::Loaded);
  EXPECT_EQ(state.B, 1);
}

TEST_F(SettingsFileTest, ASuccessfulHomeSaveShowsNothing) {
  state.CALL = "ZZ1EME";
  const std::string before = ScreenDump();
  EXPECT_TRUE(HomeSave());
  EXPECT_EQ(ScreenDump(), before);
  EXPECT_EQ(fs::file_size("EME0.DAT"), 155u);
}

}  // namespace
