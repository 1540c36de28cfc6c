// A save killed at any moment leaves the old file or the new one, whole:
// never a torn file, never none.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <set>
#include <string>

#include "core/atomic_file.h"
#include "core/settings_file.h"
#include "core/state.h"
#include "locations/station_file.h"

namespace fs = std::filesystem;

namespace {

struct TempDir {
  fs::path path;
  fs::path old;
  TempDir() {
    char tmpl[] = "/tmp/selv-kill-XXXXXX";
    path = ::mkdtemp(tmpl);
    old = fs::current_path();
    fs::current_path(path);
  }
  ~TempDir() {
    fs::current_path(old);
    fs::remove_all(path);
  }
};

std::string Read(const std::string& name) {
  std::string bytes;
  ReadWholeFile(name, bytes);
  return bytes;
}

// Runs `saves` over and over in a child process and kills it at random
// moments; after each kill the file must be one of `allowed`.
template <class Saves>
void KillRepeatedly(const std::string& file, const std::set<std::string>& allowed, Saves saves) {
  std::mt19937 random(20261222);
  std::uniform_int_distribution<int> delayMicros(0, 4000);
  std::set<std::string> seen;
  for (int run = 0; run < 150; ++run) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (;;) saves();
    }
    ::usleep(static_cast<useconds_t>(delayMicros(random)));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    const std::string now = Read(file);
    ASSERT_TRUE(allowed.count(now)) << "run " << run << ": " << file << " holds " << now.size() << " bytes";
    seen.insert(now);
  }
  EXPECT_GT(seen.size(), 1u) << "the kills never caught the saves at work";
}

TEST(KillDuringSave, SettingsFileIsAlwaysOldOrNew) {
  TempDir dir;
  state = SharedState{};
  state.QTH = "Alpha";
  state.B = 2;
  const std::string a(reinterpret_cast<const char*>(EncodeSettings(state).data()), SettingsRecordSize);
  state.QTH = "Bravo location";
  state.B = 4;
  state.GMT = -3.5;
  const std::string b(reinterpret_cast<const char*>(EncodeSettings(state).data()), SettingsRecordSize);
  ASSERT_TRUE(SaveSettingsFile(SettingsFileName));

  bool flip = false;
  KillRepeatedly(SettingsFileName, {a, b}, [&] {
    flip = !flip;
    state.QTH = flip ? "Alpha" : "Bravo location";
    state.B = flip ? 2 : 4;
    state.GMT = flip ? 0 : -3.5;
    SaveSettingsFile(SettingsFileName);
  });
}

Member Station(const char* call, int lat) {
  Member m;
  m.DXQTH = "Test place";
  m.DXCALL = call;
  m.DXGMT = 1;
  m.DXLAD = static_cast<int16_t>(lat);
  m.DXLAS = 'N';
  m.DXLOS = 'E';
  return m;
}

TEST(KillDuringSave, StationFileIsAlwaysOldOrNew) {
  TempDir dir;
  state = SharedState{};
  constexpr int kStations = 430;
  for (int i = 1; i <= kStations; ++i) state.Members[i] = Station("XX", i % 90);
  state.Membership = kStations;
  const Member first = Station("AA1A", 10), second = Station("BB2B", 20), added = Station("CC3C", 30);

  // Every state the loop below passes through, as a file image.
  std::set<std::string> allowed;
  for (const Member& one : {first, second}) {
    MemberArray m = state.Members;
    m[1] = one;
    m[kStations + 1] = added;
    allowed.insert(BuildStationFile(m, kStations));
    allowed.insert(BuildStationFile(m, kStations + 1));
  }
  state.Members[1] = first;
  ASSERT_TRUE(WriteMembers());

  KillRepeatedly(StationFileName, allowed, [&] {
    state.Members[kStations + 1] = added;
    state.Membership = kStations + 1;
    WriteMembers();                     // add
    UpdateMember(1, second);            // change
    DeleteMember(kStations + 1);        // delete
    UpdateMember(1, first);
  });
}

}  // namespace
