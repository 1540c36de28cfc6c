// A save killed at any moment leaves the old file or the new one, whole:
// never a torn file, never none.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "core/atomic_file.h"
#include "core/settings_file.h"
#include "locations/station_file.h"
#include "shared/state.h"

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

// The writer's end of the save-step hook, set in a child process: a byte
// 's' for every save it starts, and '!' where it stops for good.
int reportFd = -1;
int stopAtSave = 0;  // 1 for the first save the child starts; 0 never stops
SaveStep stopAtStep = SaveStep::TempCreated;
int savesStarted = 0;

void Report(char c) {
  while (::write(reportFd, &c, 1) < 0 && errno == EINTR) {
  }
}

void ReportAndStop(SaveStep step) {
  if (step == SaveStep::TempCreated) {
    ++savesStarted;
    Report('s');
  }
  if (savesStarted == stopAtSave && step == stopAtStep) {
    Report('!');
    for (;;) ::pause();
  }
}

// Reads from the child until the byte `what` comes (true), or the child ends
// or says nothing for 10 s (false).
bool Await(int fd, char what) {
  for (;;) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 10000) <= 0) return false;
    char c = 0;
    const ssize_t n = ::read(fd, &c, 1);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    if (c == what) return true;
  }
}

// A child process that runs `work` with the hook set; the parent gets the
// read end of its report pipe.
struct Writer {
  pid_t pid = -1;
  int fd = -1;
  template <class Work>
  Writer(int stopSave, SaveStep stopStep, Work work) {
    int ends[2];
    if (::pipe(ends) != 0) return;
    pid = ::fork();
    if (pid == 0) {
      ::close(ends[0]);
      reportFd = ends[1];
      stopAtSave = stopSave;
      stopAtStep = stopStep;
      SetSaveStepHook(ReportAndStop);
      work();
      ::_exit(0);
    }
    ::close(ends[1]);
    fd = ends[0];
  }
  ~Writer() {
    if (pid > 0) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, nullptr, 0);
    }
    if (fd >= 0) ::close(fd);
  }
  void Kill() {
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    pid = -1;
  }
};

// Temporary files of a save of `file` in the working folder.
std::vector<fs::path> Temporaries(const std::string& file) {
  std::vector<fs::path> found;
  for (const auto& e : fs::directory_iterator("."))
    if (e.path().filename().string().rfind(file + ".", 0) == 0) found.push_back(e.path());
  return found;
}

// Runs `saves` over and over in a child process and kills it at random
// moments, each time after it has started one to three saves, so that the
// kills fall on saves at work however fast the machine and the build; after
// each kill the file must be one of `allowed`.
template <class Saves>
void KillRepeatedly(const std::string& file, const std::set<std::string>& allowed, Saves saves) {
  std::mt19937 random(20261222);
  std::uniform_int_distribution<int> savesBefore(1, 3);
  std::uniform_int_distribution<int> delayMicros(0, 2000);
  std::set<std::string> seen;
  for (int run = 0; run < 150; ++run) {
    Writer child(0, SaveStep::TempCreated, [&] {
      for (;;) saves();
    });
    ASSERT_GE(child.pid, 0);
    for (int i = savesBefore(random); i > 0; --i) ASSERT_TRUE(Await(child.fd, 's')) << "run " << run;
    ::usleep(static_cast<useconds_t>(delayMicros(random)));
    child.Kill();
    const std::string now = Read(file);
    ASSERT_TRUE(allowed.count(now)) << "run " << run << ": " << file << " holds " << now.size() << " bytes";
    seen.insert(now);
  }
  EXPECT_GT(seen.size(), 1u) << "the kills never caught the saves at work";
}

// Kills a child that runs `steps` (one save each) when it has reached `step`
// of save number `save`; `images[i]` is the file after i saves. Before the
// rename the file is still the one before that save, and the temporary file
// beside it shows the save was caught at work; from the rename on it is the
// new one.
template <class Steps>
void KillAtEveryStep(const std::string& file, const std::vector<std::string>& images, Steps steps) {
  const SaveStep all[] = {SaveStep::TempCreated, SaveStep::HalfWritten, SaveStep::Written, SaveStep::Synced,
                          SaveStep::Renamed};
  for (int save = 1; save < static_cast<int>(images.size()); ++save) {
    for (const SaveStep step : all) {
      const int at = static_cast<int>(step);
      ASSERT_TRUE(WriteFileAtomic(file, images[0]));
      Writer child(save, step, steps);
      ASSERT_GE(child.pid, 0);
      ASSERT_TRUE(Await(child.fd, '!')) << "save " << save << " step " << at << " never reached";
      const bool renamed = step == SaveStep::Renamed;
      EXPECT_EQ(Temporaries(file).size(), renamed ? 0u : 1u) << "save " << save << " step " << at;
      child.Kill();
      EXPECT_EQ(Read(file), images[renamed ? save : save - 1]) << "save " << save << " step " << at;
      for (const fs::path& t : Temporaries(file)) fs::remove(t);
    }
  }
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

TEST(KillDuringSave, SettingsFileKilledAtEveryStepOfASave) {
  TempDir dir;
  state = SharedState{};
  state.QTH = "Bravo location";
  state.B = 4;
  state.GMT = -3.5;
  const std::string b(reinterpret_cast<const char*>(EncodeSettings(state).data()), SettingsRecordSize);
  SharedState next = state;
  next.QTH = "Alpha";
  next.B = 2;
  next.GMT = 0;
  const std::string a(reinterpret_cast<const char*>(EncodeSettings(next).data()), SettingsRecordSize);
  KillAtEveryStep(SettingsFileName, {b, a}, [&] {
    state = next;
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

TEST(KillDuringSave, StationFileKilledAtEveryStepOfEachChange) {
  TempDir dir;
  state = SharedState{};
  constexpr int kStations = 430;
  for (int i = 1; i <= kStations; ++i) state.Members[i] = Station("XX", i % 90);
  const Member first = Station("AA1A", 10), second = Station("BB2B", 20), added = Station("CC3C", 30);
  state.Members[1] = first;
  state.Membership = kStations;
  const SharedState start = state;

  // The file before the changes and after each one.
  MemberArray m = state.Members;
  std::vector<std::string> images{BuildStationFile(m, kStations)};
  m[kStations + 1] = added;
  images.push_back(BuildStationFile(m, kStations + 1));  // add
  m[1] = second;
  images.push_back(BuildStationFile(m, kStations + 1));  // change
  images.push_back(BuildStationFile(m, kStations));      // delete
  m[1] = first;
  images.push_back(BuildStationFile(m, kStations));  // change back

  KillAtEveryStep(StationFileName, images, [&] {
    state = start;
    state.Members[kStations + 1] = added;
    state.Membership = kStations + 1;
    WriteMembers();
    UpdateMember(1, second);
    DeleteMember(kStations + 1);
    UpdateMember(1, first);
  });
}

}  // namespace
