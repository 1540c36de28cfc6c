#include "core/config.h"

#include <gtest/gtest.h>

#include "temp_dir.h"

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
               "colour set = mono\n");
  EXPECT_TRUE(LoadConfig().empty());
  EXPECT_EQ(AppConfig().unlock, 4711);
  EXPECT_EQ(AppConfig().printer, "reports/out.txt");
  EXPECT_EQ(ConfigValue("COLOUR SET", ""), "mono");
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

TEST(Config, LoadingAgainStartsFromTheDefaults) {
  TempDir dir;
  TempDir::Put("SELVCORE.CFG", "unlock = 1\n");
  LoadConfig();
  ASSERT_EQ(AppConfig().unlock, 1);
  std::filesystem::remove("SELVCORE.CFG");
  LoadConfig();
  EXPECT_EQ(AppConfig().unlock, 357);
}

}  // namespace
