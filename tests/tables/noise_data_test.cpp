// Noise_Data as a table starts: the shipped sky table loads quietly; a
// missing or damaged EME1.DAT ends the program with its one line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#include "console/crt.h"
#include "console/headless.h"
#include "console/platform.h"
#include "shared/state.h"
#include "tables/tables.h"

namespace {

namespace fs = std::filesystem;

const fs::path kShipped = fs::path(SELV_SOURCE_DIR) / "data/EME1.DAT";

std::vector<uint8_t> ReadBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs Noise_Data in a scratch working directory holding `bytes` as EME1.DAT
// (or no file when `write` is false).
class NoiseDataFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // One folder per test and process: ctest may run tests side by side.
    dir_ = fs::path(SELV_BINARY_DIR) / ("tables_noise_data_" +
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
