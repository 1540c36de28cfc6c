// Long random key sequences through the whole program on the headless
// backend, with the data files in a temporary working directory: no crash,
// no hang, no file written outside that directory, and the program always
// comes back to reading keys. The runs start from the menu bar, from the
// window planner, from its ranked sked list, and from the track screen with
// station control linked to hamlib's dummy rotator and radio.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>

#include "app/selvcore.h"
#include "console/headless.h"
#include "console/pckeys.h"
#include "tests/menu/selvcore_harness.h"
#include "tests/station/daemons.h"

namespace fs = std::filesystem;

namespace {

// Scripts `count` random keys: text, digits, editing and function keys,
// Escape storms, confirmations, with the virtual clock moving between them.
// The first `calm` keys have no Escape, so that the run stays a while on the
// screen it starts from.
void ScriptRandomKeys(HeadlessPlatform& p, uint32_t seed, int count, int calm = 0) {
  std::mt19937 random(seed);
  auto pick = [&](int n) { return static_cast<int>(random() % static_cast<uint32_t>(n)); };
  static constexpr uint8_t kScans[] = {
      scan::Up,   scan::Down,   scan::Left, scan::Right, scan::Home,   scan::End, scan::PgUp,
      scan::PgDn, scan::Insert, scan::Delete, scan::F(1), scan::F(2), scan::F(3), scan::F(4),
      scan::F(5), scan::F(10),  scan::ShiftF(3), scan::CtrlF(1), scan::AltF(1), scan::AltF(2), 106};
  for (int i = 0; i < count;) {
    const int kind = pick(100);
    if (i < calm && kind >= 52 && kind < 62) continue;
    if (kind < 25) {
      p.Type(std::string(1, "0123456789.-+"[pick(13)]));
      ++i;
    } else if (kind < 40) {
      p.Type(std::string(1, static_cast<char>(32 + pick(95))));
      ++i;
    } else if (kind < 52) {
      p.Enter();
      ++i;
    } else if (kind < 60) {
      const int storm = 1 + pick(4);
      for (int k = 0; k < storm; ++k) p.Esc();
      i += storm;
    } else if (kind < 62) {
      p.Esc().Type(pick(2) ? "n" : "Y");  // the quit question, both answers
      i += 2;
    } else if (kind < 85) {
      p.Ext(kScans[pick(static_cast<int>(sizeof kScans))]);
      ++i;
    } else if (kind < 90) {
      p.Type(std::string(1, static_cast<char>(pick(2) ? 8 : 9)));
      ++i;
    } else if (kind < 93) {
      p.Type(std::string(1, static_cast<char>(128 + pick(128))));  // code page 437 letters
      ++i;
    } else {
      p.Wait(pick(5) == 0 ? 60000 : 200 + pick(3000));
    }
  }
}

// Where the random keys begin: the keys that lead there from the menu bar,
// the SELVCORE.CFG of the run, and the keys without Escape at first.
struct Start {
  const char* name;
  void (*keys)(HeadlessPlatform&);
  std::string config;
  int calm = 2000;
};

const Start kMenuBar{"the menu bar", [](HeadlessPlatform&) {}, "", 0};
// A DX station from the station database (line 5 of Locations), then
// Common EME Windows, and F9 on its date entry.
const Start kPlanner{"the window planner",
                     [](HeadlessPlatform& p) {
                       p.Type("l");
                       for (int i = 0; i < 4; ++i) p.Ext(scan::Down);
                       p.Enter().Type("dl").Enter().Esc();
                       p.Type("cc").Ext(scan::F(9));
                     },
                     ""};
// The window planner's F2: the stations ranked for skeds over its days.
const Start kSkedList{"the ranked sked list",
                      [](HeadlessPlatform& p) {
                        kPlanner.keys(p);
                        p.Ext(scan::F(2));
                      },
                      ""};
// Real Time Track, following the Moon with the daemons on these ports.
Start TrackLinked(int rotPort, int rigPort) {
  return {"the track screen with station control", [](HeadlessPlatform& p) { p.Type("cr"); },
          "rotator = 127.0.0.1:" + std::to_string(rotPort) + "\nrig = 127.0.0.1:" + std::to_string(rigPort) +
              "\nrig_frequency = 144120000\ndoppler = own-echo\n"};
}

void CopyData(const fs::path& to, const Start& start) {
  const fs::path data = fs::path(SELV_SOURCE_DIR) / "data";
  for (const char* name : {"EME0.DAT", "EME1.DAT", "EME2.DAT", "EMEDUBUS.TXT"})
    if (fs::exists(data / name)) fs::copy_file(data / name, to / name);
  if (!start.config.empty()) TempDir::Put((to / "SELVCORE.CFG").string(), start.config);
}

// Runs the program on one seed in a child process; true when it ended well.
::testing::AssertionResult RunSeed(uint32_t seed, int keys, int timeoutSeconds, const Start& start = kMenuBar) {
  // The working directory sits alone in a folder of its own, so that a file
  // written anywhere beside it shows.
  char tmpl[] = "/tmp/selv-fuzz-XXXXXX";
  const fs::path outer = ::mkdtemp(tmpl);
  const fs::path dir = outer / "work";
  fs::create_directory(dir);
  CopyData(dir, start);
  const pid_t child = ::fork();
  if (child == 0) {
    fs::current_path(dir);
    HeadlessConsole console;
    start.keys(console.platform);
    ScriptRandomKeys(console.platform, seed, keys, start.calm);
    try {
      while (!console.platform.ScriptDone()) RunSelvcore(console.platform);
    } catch (const ScriptEnded&) {
    }
    std::_Exit(0);
  }
  int status = 0;
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
  bool done = false;
  while (!done && std::chrono::steady_clock::now() < until) {
    done = ::waitpid(child, &status, WNOHANG) == child;
    if (!done) ::usleep(20000);
  }
  if (!done) {
    ::kill(child, SIGKILL);
    ::waitpid(child, &status, 0);
  }
  int beside = 0;
  for (const auto& e : fs::directory_iterator(outer)) beside += e.path() != dir;
  fs::remove_all(outer);
  const std::string run = "seed " + std::to_string(seed) + " from " + start.name;
  if (beside > 0) return ::testing::AssertionFailure() << run << ": wrote outside its working directory";
  if (!done) return ::testing::AssertionFailure() << run << ": no end within " << timeoutSeconds << " s";
  if (WIFSIGNALED(status)) return ::testing::AssertionFailure() << run << ": killed by signal " << WTERMSIG(status);
  if (WEXITSTATUS(status) != 0) return ::testing::AssertionFailure() << run << ": exit status " << WEXITSTATUS(status);
  return ::testing::AssertionSuccess();
}

int EnvInt(const char* name, int fallback) {
  const char* v = std::getenv(name);
  return v ? std::atoi(v) : fallback;
}

// SELV_FUZZ_SEED replays one seed; SELV_FUZZ_KEYS sets the keys per seed.
TEST(RandomKeys, WholeProgramSurvives) {
  const int keys = EnvInt("SELV_FUZZ_KEYS", 10000);
  if (const int seed = EnvInt("SELV_FUZZ_SEED", 0)) {
    EXPECT_TRUE(RunSeed(static_cast<uint32_t>(seed), keys, 600));
    return;
  }
  for (uint32_t seed = 1; seed <= 10; ++seed) EXPECT_TRUE(RunSeed(seed, keys, 120));
}

TEST(RandomKeys, FromTheWindowPlanner) {
  const int keys = EnvInt("SELV_FUZZ_KEYS", 10000);
  for (uint32_t seed = 101; seed <= 105; ++seed) EXPECT_TRUE(RunSeed(seed, keys, 120, kPlanner));
}

TEST(RandomKeys, FromTheRankedSkedList) {
  const int keys = EnvInt("SELV_FUZZ_KEYS", 10000);
  for (uint32_t seed = 301; seed <= 305; ++seed) EXPECT_TRUE(RunSeed(seed, keys, 120, kSkedList));
}

TEST(RandomKeys, FromTheTrackScreenLinkedToTheDummies) {
  Daemon rotd("rotctld", FreePort());
  Daemon rigd("rigctld", FreePort());
  if (!rotd.Running() || !rigd.Running()) GTEST_SKIP() << "hamlib's rotctld/rigctld not installed";
  const Start track = TrackLinked(rotd.port(), rigd.port());
  const std::string tuned = Ask(rigd.port(), "f", 1);
  const int keys = EnvInt("SELV_FUZZ_KEYS", 10000);
  for (uint32_t seed = 201; seed <= 205; ++seed) EXPECT_TRUE(RunSeed(seed, keys, 120, track));
  EXPECT_NE(Ask(rigd.port(), "f", 1), tuned) << "the runs never reached the radio";
}

// The keys of each start lead where its name says.
TEST(RandomKeys, EachStartIsReached) {
  Daemon rotd("rotctld", FreePort());
  Daemon rigd("rigctld", FreePort());
  const struct {
    Start start;
    int x, y;
    const char* shown;
  } cases[] = {
      {kPlanner, 1, 1, "WINDOW PLANNER"},
      {kSkedList, 1, 1, "Skeds of "},
      {TrackLinked(rotd.port(), rigd.port()), 22, 1, "ROT "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.start.name);
    SelvcoreRun run;
    TempDir::Put(run.dir.File("SELVCORE.CFG"), c.start.config);
    c.start.keys(run.keys);
    ASSERT_FALSE(run.Run().ended);  // waits there for the next key
    EXPECT_EQ(ScreenText(c.x, c.y, static_cast<int>(std::strlen(c.shown))), c.shown) << ScreenDump();
  }
}

}  // namespace
