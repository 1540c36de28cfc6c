// init: the shipped data files copied into a working directory, never over
// a file that is there; -C runs a command in another directory.
#include <gtest/gtest.h>

#include <time.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli_run.h"
#include "csv_answer.h"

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

// EME0.DAT as its byte layout has it: strings with a length byte, integers
// of two bytes, least significant first.
struct SettingsBytes {
  std::string bytes;
  std::string Text(size_t at) const { return bytes.substr(at + 1, static_cast<unsigned char>(bytes[at])); }
  int Int(size_t at) const {
    return static_cast<int16_t>(static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8);
  }
  std::string Real(size_t at) const { return bytes.substr(at, 6); }
};

// Minutes since 1970 of "YYYY-MM-DDTHH:MM:SS" (what follows is not read).
int64_t MinutesOf(const std::string& iso) {
  tm t{};
  t.tm_year = std::stoi(iso.substr(0, 4)) - 1900;
  t.tm_mon = std::stoi(iso.substr(5, 2)) - 1;
  t.tm_mday = std::stoi(iso.substr(8, 2));
  t.tm_hour = std::stoi(iso.substr(11, 2));
  t.tm_min = std::stoi(iso.substr(14, 2));
  return static_cast<int64_t>(timegm(&t)) / 60;
}

// The station of --call and --home, with the zone given: the shipped settings
// with the call sign, the grid square's centre, the zone and the band, and
// the local times of that zone in the folder's tables.
TEST(CliInit, WritesTheStationsOwnSettingsWithTheZoneGiven) {
  struct Case {
    const char* zone;
    std::string bytes;   // the zone as a 6-byte real, worked out by hand
    int minutes;         // its offset
    const char* suffix;  // of the local times
  };
  const Case cases[] = {
      {"1", std::string("\x81\0\0\0\0\0", 6), 60, "+01:00"},
      {"-3.5", std::string("\x82\0\0\0\0\xE0", 6), -210, "-03:30"},
      {"5.75", std::string("\x83\0\0\0\0\x38", 6), 345, "+05:45"},
  };
  const std::string shipped = Read(fs::path(SELV_SOURCE_DIR) / "data" / "EME0.DAT");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.zone);
    const CliWorkDir base;
    const fs::path target = fs::path(base.path()) / "station";
    const CliResult r =
        RunCli({"init", target.string(), "--call", "dl1abc", "--home", "JO62ll", "--zone", c.zone, "--band", "432"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_NE(r.out.find("copied " + (target / "EME1.DAT").string() + "\n"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("copied " + (target / "EME0.DAT").string()), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("wrote " + (target / "EME0.DAT").string() + " for DL1ABC at JO62ll"), std::string::npos)
        << r.out;

    const SettingsBytes eme0{Read(target / "EME0.DAT")};
    ASSERT_EQ(eme0.bytes.size(), 155u);
    EXPECT_EQ(eme0.Text(0), "Grid Square");
    EXPECT_EQ(eme0.Text(16), "DL1ABC");
    EXPECT_EQ(eme0.Real(29), c.bytes);
    // JO62ll: the centre of its sub-square, 52 28'45" N 12 57'30" E.
    EXPECT_EQ(eme0.bytes[25], 'N');
    EXPECT_EQ(eme0.bytes[26], 'E');
    EXPECT_EQ(eme0.Int(113), 52);
    EXPECT_EQ(eme0.Int(115), 28);
    EXPECT_EQ(eme0.Int(121), 45);
    EXPECT_EQ(eme0.Int(117), 12);
    EXPECT_EQ(eme0.Int(119), 57);
    EXPECT_EQ(eme0.Int(123), 30);
    EXPECT_EQ(eme0.Int(143), 3) << "432 MHz is band 3";
    // Everything else is the shipped settings'.
    for (size_t i = 0; i < 155; ++i) {
      const bool station = i < 27 || (i >= 29 && i < 35) || (i >= 113 && i < 125) || (i >= 143 && i < 145);
      if (!station) {
        EXPECT_EQ(eme0.bytes[i], shipped[i]) << "byte " << i;
      }
    }

    const CliResult moon = RunCli({"moon", "--from", "2024-03-20", "--step", "120", "--format", "csv"},
                                  target.string());
    ASSERT_EQ(moon.status, 0) << moon.err;
    const auto lines = Lines(moon.out);
    ASSERT_GT(lines.size(), 1u);
    ASSERT_EQ(CsvFields(lines[0]).at(1), "local_time");
    for (size_t i = 1; i < lines.size(); ++i) {
      const auto cells = CsvFields(lines[i]);
      const std::string& utc = cells.at(0);
      const std::string& local = cells.at(1);
      SCOPED_TRACE(utc);
      ASSERT_EQ(local.size(), 25u) << local;
      EXPECT_EQ(local.substr(19), c.suffix);
      EXPECT_EQ(MinutesOf(local) - MinutesOf(utc), c.minutes);
    }
  }
}

// The zone is never a guess: without --zone, and without a terminal to ask
// on, nothing is made.
TEST(CliInit, WithoutAZoneAndWithoutATerminalNothingIsMade) {
  const CliWorkDir base;
  const fs::path target = fs::path(base.path()) / "station";
  const CliResult r = RunCli({"init", target.string(), "--call", "DL1ABC", "--home", "JO62ll"});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "");
  ASSERT_EQ(Lines(r.err).size(), 1u) << r.err;
  EXPECT_NE(r.err.find("init: --zone HOURS is needed"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("asked for only on a terminal"), std::string::npos) << r.err;
  EXPECT_FALSE(fs::exists(target));
}

// The settings of a folder are the operator's: init writes only new ones.
TEST(CliInit, AFolderWithItsOwnSettingsIsLeftAsItWas) {
  const CliWorkDir dir;
  dir.Put("EME0.DAT", "mine");
  const auto before = dir.Snapshot();
  const CliResult r = dir.Run({"init", ".", "--call", "DL1ABC", "--home", "JO62ll", "--zone", "1"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_NE(r.err.find("./EME0.DAT is already there"), std::string::npos) << r.err;
  EXPECT_EQ(dir.Snapshot(), before);
}

// A call sign for --home is looked up in the new folder's own station list;
// one known only by its country would put the station somewhere else there.
TEST(CliInit, ACallSignHomeIsTakenOnlyAsTheFoldersListsHoldIt) {
  const CliWorkDir base;
  const fs::path target = fs::path(base.path()) / "k1abc";
  const CliResult r = RunCli({"init", target.string(), "--call", "K1ABC", "--home", "K1ABC", "--zone", "-5"});
  ASSERT_EQ(r.status, 0) << r.err;
  const SettingsBytes eme0{Read(target / "EME0.DAT")};
  ASSERT_EQ(eme0.bytes.size(), 155u);
  // FN42ch of EMEDUBUS.TXT: 42 18'45" N 71 47'30" W.
  EXPECT_EQ(eme0.bytes[25], 'N');
  EXPECT_EQ(eme0.bytes[26], 'W');
  EXPECT_EQ(eme0.Int(113), 42);
  EXPECT_EQ(eme0.Int(115), 18);
  EXPECT_EQ(eme0.Int(121), 45);
  EXPECT_EQ(eme0.Int(117), 71);
  EXPECT_EQ(eme0.Int(119), 47);
  EXPECT_EQ(eme0.Int(123), 30);
  EXPECT_EQ(eme0.Real(29), std::string("\x83\0\0\0\0\xA0", 6)) << "-5 hours";

  const fs::path other = fs::path(base.path()) / "k1zzz";
  const CliResult country = RunCli({"init", other.string(), "--call", "K1ZZZ", "--home", "K1ZZZ", "--zone", "-5"});
  EXPECT_EQ(country.status, 1);
  EXPECT_NE(country.err.find("--home K1ZZZ: not in EMEDUBUS.TXT; country entry"), std::string::npos) << country.err;
  EXPECT_FALSE(fs::exists(other / "EME0.DAT"));
}

}  // namespace
