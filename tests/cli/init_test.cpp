// init: the shipped data files copied into a working directory, never over
// a file that is there; -C runs a command in another directory.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "cli_run.h"

namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

const char* const kShipped[] = {"EME0.DAT", "EME1.DAT", "EME2.DAT", "EMEDUBUS.TXT", "SELVCORE.CFG", "HORIZON.TXT"};

TEST(CliInit, CopiesTheShippedFilesIntoANewDirectory) {
  const CliWorkDir base;
  const fs::path target = fs::path(base.path()) / "new" / "station";
  const CliResult r = RunCli({"init", target.string()});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  std::string expected;
  for (const char* f : kShipped) {
    expected += "copied " + (target / f).string() + "\n";
    EXPECT_EQ(Read(target / f), Read(fs::path(SELV_SOURCE_DIR) / "data" / f)) << f;
  }
  EXPECT_EQ(r.out, expected);
  // Nothing else is left behind, no temporary file either.
  EXPECT_EQ(std::distance(fs::directory_iterator(target), fs::directory_iterator{}),
            static_cast<std::ptrdiff_t>(std::size(kShipped)));
}

TEST(CliInit, KeepsTheOperatorsOwnFiles) {
  const CliWorkDir dir;
  dir.Put("EME0.DAT", "mine");
  fs::remove(dir.File("EME2.DAT"));
  const CliResult r = dir.Run({"init"});  // the current directory
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "kept ./EME0.DAT (already there)\nkept ./EME1.DAT (already there)\ncopied ./EME2.DAT\n"
                   "kept ./EMEDUBUS.TXT (already there)\nkept ./SELVCORE.CFG (already there)\n"
                   "kept ./HORIZON.TXT (already there)\n");
  EXPECT_EQ(dir.Get("EME0.DAT"), "mine");
  EXPECT_EQ(dir.Get("EME2.DAT"), Read(fs::path(SELV_SOURCE_DIR) / "data" / "EME2.DAT"));
}

TEST(CliInit, AnUnwritableDirectoryIsADataFileFailure) {
  // Nobody, not even root, makes files in /proc/self.
  const CliResult r = RunCli({"init", "/proc/self"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_NE(r.err.find("cannot write /proc/self/EME0.DAT"), std::string::npos) << r.err;
  // A directory that cannot be made.
  const CliWorkDir dir;
  const CliResult under = dir.Run({"init", "EME0.DAT/sub"});
  EXPECT_EQ(under.status, 1);
  EXPECT_NE(under.err.find("cannot make the directory EME0.DAT/sub"), std::string::npos) << under.err;
}

// The data folder is found beside the running program, never in the source tree.
TEST(CliInit, AProgramWithoutItsDataFolderSaysSo) {
  const CliWorkDir dir;
  const fs::path bin = fs::path(dir.path()) / "bin";
  fs::create_directories(bin);
  fs::copy_file(SelvcoreBinary(), bin / "selvcore");
  const CliResult r = RunCli({"init", (fs::path(dir.path()) / "w").string()}, "", {}, (bin / "selvcore").string());
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find((fs::path(dir.path()) / "share/selvorantis/EME0.DAT").string() + " is missing"),
            std::string::npos)
      << r.err;
  // With the folder in its place the same program copies from it.
  fs::create_directories(fs::path(dir.path()) / "share" / "selvorantis");
  for (const char* f : kShipped)
    fs::copy_file(fs::path(SELV_SOURCE_DIR) / "data" / f, fs::path(dir.path()) / "share" / "selvorantis" / f);
  EXPECT_EQ(RunCli({"init", (fs::path(dir.path()) / "w").string()}, "", {}, (bin / "selvcore").string()).status, 0);
}

TEST(CliInit, DashCRunsTheCommandInThatDirectory) {
  const CliWorkDir dir;
  // The home station of that directory's settings heads the table.
  const CliResult r = RunCli({"-C", dir.path(), "moon", "--from", "2024-03-20", "--step", "60"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("Location ZZ1EME"), std::string::npos) << r.out;
  const CliResult joined = RunCli({"--dir=" + dir.path(), "sun", "--from", "2024-03-20", "--step", "60"});
  EXPECT_EQ(joined.status, 0) << joined.err;
}

}  // namespace
