#include "intro/intro.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "console/colors.h"
#include "console/crt.h"
#include "console/headless.h"
#include "console/pckeys.h"
#include "console/screen.h"

namespace {
// Notes, at every key read, what the screen showed on its last row and when.
class RecordingPlatform : public HeadlessPlatform {
 public:
  struct Read {
    int64_t atMicros;
    std::string lastRow;
  };
  std::vector<Read> reads;
  uint8_t ReadByte() override {
    std::string row;
    for (int x = 0; x < ScreenCols; ++x) row.push_back(static_cast<char>(presented[24 * 80 + x].ch));
    reads.push_back({Now(), row});
    return HeadlessPlatform::ReadByte();
  }
};

bool Shows(const std::string& row, const std::string& text) { return row.find(text) != std::string::npos; }

class SelvgreetTest : public ::testing::Test {
 protected:
  HeadlessConsole console;
};

TEST_F(SelvgreetTest, TwoKeystrokesThenExitCodeZero) {
  struct Case {
    const char* name;
    void (*script)(HeadlessPlatform&);
  };
  const Case cases[] = {
      {"two letters", [](HeadlessPlatform& p) { p.Type("ab"); }},
      {"Enter twice", [](HeadlessPlatform& p) { p.Enter().Enter(); }},
      {"Escape twice", [](HeadlessPlatform& p) { p.Esc().Esc(); }},
      {"function key then letter", [](HeadlessPlatform& p) { p.Ext(scan::F(2)).Type("x"); }},
      {"arrow then function key", [](HeadlessPlatform& p) { p.Ext(scan::Down).Ext(scan::F(5)); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessPlatform platform;
    c.script(platform);
    EXPECT_EQ(RunSelvgreet(platform), 0);
    EXPECT_TRUE(platform.ScriptDone());
    // What the terminal shows last: the welcome screen with the notice.
    const Grid& shown = platform.presented;
    std::string last;
    for (int x = 0; x < 80; ++x) last.push_back(static_cast<char>(shown[24 * 80 + x].ch));
    EXPECT_EQ(last.substr(29, 25), " Please Wait for Program ");
    EXPECT_EQ(shown[24 * 80 + 29].at, Attr(White, Black));
    EXPECT_EQ(shown[24 * 80 + 42].at, Attr(Yellow, Black));
    EXPECT_EQ(ScreenText(10, 3, 43), "           Welcome to the ORVEK SELVORANTIS");
  }
}

TEST_F(SelvgreetTest, FunctionKeyOnTitleLeadsToWelcomeWhichWaitsForItsOwnKey) {
  console.platform.Ext(scan::F(1));
  EXPECT_THROW(RunSelvgreet(console.platform), ScriptEnded);
  EXPECT_EQ(ScreenText(30, 25, 23), " [any Key] for Program ");
  EXPECT_EQ(ScreenText(10, 3, 43), "           Welcome to the ORVEK SELVORANTIS");
}

TEST_F(SelvgreetTest, NoKeyKeepsTheTitleScreen) {
  EXPECT_THROW(RunSelvgreet(console.platform), ScriptEnded);
  EXPECT_EQ(ScreenText(29, 25, 22), "May 2001  Version 9:03");
  EXPECT_EQ(ScreenText(70, 25, 9), "[any Key]");
}

// Neither screen times out: each waits for its key however late it comes,
// and the program itself never pauses.
TEST_F(SelvgreetTest, ScreensWaitWithoutTimeOut) {
  RecordingPlatform platform;
  const int64_t start = platform.Now();
  constexpr int kTwoHours = 2 * 3600 * 1000;
  constexpr int kThreeHours = 3 * 3600 * 1000;
  platform.Wait(kTwoHours).Type("a").Wait(kThreeHours).Type("b");
  EXPECT_EQ(RunSelvgreet(platform), 0);
  ASSERT_EQ(platform.reads.size(), 2u);
  EXPECT_EQ(platform.reads[0].atMicros, start);
  EXPECT_TRUE(Shows(platform.reads[0].lastRow, "May 2001  Version 9:03"));
  EXPECT_EQ(platform.reads[1].atMicros, start + int64_t{kTwoHours} * 1000);
  EXPECT_TRUE(Shows(platform.reads[1].lastRow, " [any Key] for Program "));
  EXPECT_EQ(platform.Now(), start + int64_t{kTwoHours + kThreeHours} * 1000);
  EXPECT_TRUE(platform.tones.empty());
  EXPECT_EQ(platform.bells, 0);
}

// The intro reads no data files and writes none, the printer included.
TEST_F(SelvgreetTest, LeavesTheWorkingFolderUntouched) {
  namespace fs = std::filesystem;
  const fs::path before = fs::current_path();
  std::string pattern = (fs::temp_directory_path() / "selvgreet-test-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const fs::path dir = pattern;
  fs::current_path(dir);
  console.platform.Type("ab");
  const int code = RunSelvgreet(console.platform);
  fs::current_path(before);
  EXPECT_EQ(code, 0);
  EXPECT_TRUE(fs::is_empty(dir));
  fs::remove_all(dir);
}
}  // namespace
