// The track screen linked to a rotator daemon that misbehaves: one case per
// way a home-made controller or serial bridge goes wrong. The daemon is
// pumped on every pass of the screen and the links time out on the virtual
// clock, so that nothing here depends on how fast the machine is. In every
// case the screen takes a key at once, asks the daemon at most once a
// second, keeps its memory, and says on its status line what is wrong.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../live/live_test_support.h"
#include "config/config.h"
#include "console/pckeys.h"
#include "hostile_daemon.h"
#include "live/live.h"
#include "station/hamlib_link.h"

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif

namespace {

// Resident memory of this process, in KiB.
long ResidentKiB() {
  std::ifstream in("/proc/self/status");
  for (std::string line; std::getline(in, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  return -1;
}

// The headless backend with the daemon pumped before every key test and
// every pause, the moments the keys were read, and each status line shown.
class PumpedPlatform : public HeadlessPlatform {
 public:
  HostileDaemon* daemon = nullptr;
  std::vector<int64_t> keysRead;
  std::vector<std::string> statuses;

  bool KeyWaiting() override {
    Serve();
    return HeadlessPlatform::KeyWaiting();
  }
  uint8_t ReadByte() override {
    const uint8_t b = HeadlessPlatform::ReadByte();
    keysRead.push_back(Now());
    return b;
  }
  void Sleep(int ms) override {
    Serve();
    HeadlessPlatform::Sleep(ms);
  }

 private:
  void Serve() {
    if (daemon) daemon->Pump();
    const std::string status = ScreenText(22, 1, 58);
    if (statuses.empty() || statuses.back() != status) statuses.push_back(status);
  }
};

struct HostileCase {
  Hostility how;
  const char* shown;  // what the status line says while the daemon misbehaves
  bool works;         // the daemon's answers go through in the end
};

const HostileCase kCases[] = {
    {Hostility::Nothing, "ROT no answer", false},   {Hostility::Late, "ROT no answer", false},
    {Hostility::InPieces, " ok", true},              {Hostility::Garbage, "ROT garbage", false},
    {Hostility::Error, "ROT RPRT -5", false},        {Hostility::EndlessLine, "ROT too long", false},
    {Hostility::Flood, "ROT flood", false},        {Hostility::Reset, "ROT closed", false},
};

std::string CaseName(const testing::TestParamInfo<HostileCase>& info) {
  std::string name;
  for (char c : std::string(HostilityName(info.param.how)))
    if (std::isalnum(static_cast<unsigned char>(c))) name += c;
  return name;
}

class HostileDaemons : public LiveScreen, public testing::WithParamInterface<HostileCase> {
 protected:
  PumpedPlatform screen;
  std::string cfgPath;

  HostileDaemons() {
    UsePlatform(screen);
    UseLinkClock([] { return CurrentPlatform().NowMicros() / 1000; });
    screen.SetNowUtc(2024, 3, 20, 20, 0, 0);  // the Moon high over Cambridge that evening
    char tmpl[] = "/tmp/selv-hostile-XXXXXX.cfg";
    ::close(::mkstemps(tmpl, 4));
    cfgPath = tmpl;
  }
  ~HostileDaemons() override {
    UseLinkClock(nullptr);
    std::remove(cfgPath.c_str());
    LoadConfig("/nonexistent/SELVCORE.CFG");  // back to the defaults
  }
};

TEST_P(HostileDaemons, TheTrackScreenAnswersKeysAsksAtMostOnceASecondKeepsItsMemoryAndSaysWhatIsWrong) {
  const HostileCase& c = GetParam();
  HostileDaemon daemon(c.how, [] { return CurrentPlatform().NowMicros(); });
  screen.daemon = &daemon;
  {
    std::ofstream cfg(cfgPath);
    // A small tolerance: the Moon's motion gives a command to send nearly every second.
    cfg << "rotator = 127.0.0.1:" << daemon.port() << "\nrotator_tolerance = 0.01\n";
  }
  ASSERT_TRUE(LoadConfig(cfgPath).empty());
  const int64_t start = screen.Now();
  // Three minutes: F5 stops following after one, F5 follows again after two.
  // The keys come half a second into a second, away from the period starts.
  const int64_t stopAt = start + 60500000, followAt = start + 120500000;
  screen.Wait(60500).Ext(scan::F(5)).Wait(60000).Ext(scan::F(5)).Wait(59500).Esc();
  const long residentBefore = ResidentKiB();
  Track();
  const long grown = ResidentKiB() - residentBefore;

  // Each key was read within 100 ms of the virtual clock.
  ASSERT_GE(screen.keysRead.size(), 5u);
  EXPECT_LE(screen.keysRead[0] - stopAt, 100000);
  EXPECT_LE(screen.keysRead[2] - followAt, 100000);

  // At most one move and one read of the position a second, each at least a
  // second after the one before, and no move while not following.
  const auto commands = daemon.Commands();
  std::map<char, int64_t> last;
  int movesWhileStopped = 0;
  for (const auto& [at, text] : commands) {
    const char kind = text.empty() ? ' ' : text[0];
    if (last.count(kind)) {
      // The daemon hears a word up to a pass after it went.
      EXPECT_GE(at - last[kind], 1000000 - 2 * screen.pollStepMicros) << text << " " << (at - start) / 1000 << " ms";
    }
    last[kind] = at;
    movesWhileStopped += kind == 'P' && at > stopAt + 100000 && at < followAt;
  }
  EXPECT_EQ(movesWhileStopped, 0);
  // A daemon that fails is asked again only after a pause of at least a
  // second, whatever it was asked.
  if (!c.works) {
    for (size_t i = 1; i < commands.size(); ++i)
      EXPECT_GE(commands[i].first - commands[i - 1].first, 1000000) << commands[i].second;
  }

  // Asked again and again, never given up for good.
  EXPECT_GE(commands.size(), 4u);
  // The memory stays: an endless line or a flood is cut, not kept. (The
  // address sanitizer holds freed memory back on purpose, so there the
  // resident size tells nothing.)
  if (!kAddressSanitizer) {
    EXPECT_LT(grown, 4096) << "KiB";
  }

  bool shown = false, failureShown = false;
  for (const std::string& s : screen.statuses) {
    shown = shown || s.find(c.shown) != std::string::npos;
    for (const char* failure : {"no answer", "garbage", "flood", "too long", "RPRT", "closed", "refused"})
      failureShown = failureShown || s.find(failure) != std::string::npos;
  }
  EXPECT_TRUE(shown) << c.shown;
  if (c.works) {
    EXPECT_FALSE(failureShown);
  }

  // For the note: the case, what the screen showed, the commands sent.
  std::set<std::string> distinct;
  std::string showed;
  for (std::string s : screen.statuses) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    // The positions change every second; the words around them are the news.
    std::string words;
    std::istringstream in(s);
    for (std::string w; in >> w;) words += (words.empty() ? "" : " ") + (std::isdigit(static_cast<unsigned char>(w[0])) ? std::string("N") : w);
    if (!words.empty() && distinct.insert(words).second) showed += (showed.empty() ? "" : " | ") + words;
  }
  std::printf("| %s | %s | %zu commands, %d connections |\n", HostilityName(c.how), showed.c_str(), commands.size(),
              daemon.Connections());
}

INSTANTIATE_TEST_SUITE_P(Cases, HostileDaemons, testing::ValuesIn(kCases), CaseName);

}  // namespace
