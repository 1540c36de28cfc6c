// Setting keys in SELVCORE.CFG: the lines of the keys get their new values,
// and every other byte of the file stays as the operator wrote it.
#include "config/config_rewrite.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "config/config.h"
#include "tests/core/file_size_limit.h"
#include "tests/core/temp_dir.h"

namespace {

const ConfigValues kOffsets{{"rotator_az_offset", "1.25"}, {"rotator_el_offset", "-0.40"}};

TEST(ConfigRewrite, SetsTheKeysAndKeepsEveryOtherLineAndComment) {
  struct Case {
    const char* name;
    std::string before, after;
  } cases[] = {
      {"lines in force get the values, their comments kept",
       "# my station\n"
       "rotator = 127.0.0.1:4533   # the dish\n"
       "Rotator_Az_Offset=3 # found last winter\n"
       "\n"
       "rotator_el_offset = 0\n"
       "printer = LPT.TXT\n",
       "# my station\n"
       "rotator = 127.0.0.1:4533   # the dish\n"
       "Rotator_Az_Offset= 1.25 # found last winter\n"
       "\n"
       "rotator_el_offset = -0.40\n"
       "printer = LPT.TXT\n"},
      {"after the commented-out examples",
       "# Degrees added to every command.\n"
       "# rotator_az_offset = 0\n"
       "# rotator_el_offset = 0\n"
       "# rotator_park = off\n",
       "# Degrees added to every command.\n"
       "# rotator_az_offset = 0\n"
       "rotator_az_offset = 1.25\n"
       "# rotator_el_offset = 0\n"
       "rotator_el_offset = -0.40\n"
       "# rotator_park = off\n"},
      {"at the end, after a last line without its line end", "unlock = 4711",
       "unlock = 4711\nrotator_az_offset = 1.25\nrotator_el_offset = -0.40\n"},
      {"the file's own line ends", "unlock = 4711\r\n# rotator_az_offset = 0\r\n",
       "unlock = 4711\r\n# rotator_az_offset = 0\r\nrotator_az_offset = 1.25\r\nrotator_el_offset = -0.40\r\n"},
      {"an empty file", "", "rotator_az_offset = 1.25\nrotator_el_offset = -0.40\n"},
      {"every line of a key given twice",
       "rotator_az_offset = 1\nrotator_az_offset = 2\nrotator_el_offset = 3\n",
       "rotator_az_offset = 1.25\nrotator_az_offset = 1.25\nrotator_el_offset = -0.40\n"},
      {"a key only in a comment's words is not one",
       "# the rotator_az_offset here = a note\nunlock = 1 # rotator_el_offset = 5\n",
       "# the rotator_az_offset here = a note\nunlock = 1 # rotator_el_offset = 5\n"
       "rotator_az_offset = 1.25\nrotator_el_offset = -0.40\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(WithConfigValues(c.before, kOffsets), c.after) << c.name;
}

TEST(ConfigRewrite, TheRewrittenFileReadsBackWithTheNewValues) {
  TempDir dir;
  const std::string before = "# settings\nunlock = 4711   # mine\n# rotator_az_offset = 0\n";
  TempDir::Put("SELVCORE.CFG", before);
  std::string why;
  ASSERT_TRUE(RewriteConfigValues("SELVCORE.CFG", kOffsets, why)) << why;
  EXPECT_EQ(TempDir::Get("SELVCORE.CFG"),
            "# settings\nunlock = 4711   # mine\n# rotator_az_offset = 0\nrotator_az_offset = 1.25\n"
            "rotator_el_offset = -0.40\n");
  EXPECT_TRUE(LoadConfig().empty());
  EXPECT_EQ(ConfigValue("unlock", ""), "4711");
  EXPECT_EQ(ConfigValue("rotator_az_offset", ""), "1.25");
  EXPECT_EQ(ConfigValue("rotator_el_offset", ""), "-0.40");
  // Nothing is left beside it.
  int files = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path())) ++files;
  EXPECT_EQ(files, 1);
  LoadConfig("/nonexistent/SELVCORE.CFG");
}

TEST(ConfigRewrite, AMissingFileIsMadeAndALinkStaysALink) {
  TempDir dir;
  std::string why;
  ASSERT_TRUE(RewriteConfigValues("SELVCORE.CFG", kOffsets, why)) << why;
  EXPECT_EQ(TempDir::Get("SELVCORE.CFG"), "rotator_az_offset = 1.25\nrotator_el_offset = -0.40\n");

  std::filesystem::create_directory("settings");
  TempDir::Put("settings/station.cfg", "unlock = 1\n");
  std::filesystem::remove("SELVCORE.CFG");
  std::filesystem::create_symlink("settings/station.cfg", "SELVCORE.CFG");
  ASSERT_TRUE(RewriteConfigValues("SELVCORE.CFG", kOffsets, why)) << why;
  EXPECT_TRUE(std::filesystem::is_symlink("SELVCORE.CFG"));
  EXPECT_EQ(TempDir::Get("settings/station.cfg"), "unlock = 1\nrotator_az_offset = 1.25\nrotator_el_offset = -0.40\n");
}

TEST(ConfigRewrite, AFailedSaveLeavesTheOldFileAndSaysWhy) {
  TempDir dir;
  const std::string before = "unlock = 4711\n# " + std::string(200, 'x') + "\n";
  TempDir::Put("SELVCORE.CFG", before);
  std::string why;
  {
    FileSizeLimit limit(64);  // the new file cannot be written whole
    EXPECT_FALSE(RewriteConfigValues("SELVCORE.CFG", kOffsets, why));
  }
  EXPECT_EQ(why, "cannot be written");
  EXPECT_EQ(TempDir::Get("SELVCORE.CFG"), before);
  int files = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path())) ++files;
  EXPECT_EQ(files, 1);

  EXPECT_FALSE(RewriteConfigValues("missing/SELVCORE.CFG", kOffsets, why));
  EXPECT_EQ(why, "cannot be written");
  std::filesystem::remove("SELVCORE.CFG");
  std::filesystem::create_directory("SELVCORE.CFG");  // not a file that can be read
  EXPECT_FALSE(RewriteConfigValues("SELVCORE.CFG", kOffsets, why));
  EXPECT_EQ(why, "cannot be read");
}

}  // namespace
