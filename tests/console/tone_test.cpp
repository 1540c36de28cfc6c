// The tone writer on ALSA's devices: the null device opens, and switching a
// tone on and off hands the work to its thread instead of waiting for the
// device. A device that never takes a sample is a FIFO behind ALSA's file
// device: with no reader its opening never ends, and once the FIFO is full
// the writer thread sits in write() for as long as nothing is read. Were On
// or Off to wait for the device or for that thread, these tests would hang
// there (the switching runs on a thread of its own, so that such a wait
// shows as a failure rather than a hang).
#include <gtest/gtest.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "console/tone.h"
#include "tests/core/temp_dir.h"

namespace {
using namespace std::chrono_literals;

// Polls, however long the machine takes; the limit only ends a test that
// would otherwise never end.
template <typename Condition>
bool Eventually(Condition done) {
  for (int i = 0; i < 6000 && !done(); ++i) std::this_thread::sleep_for(10ms);
  return done();
}

void SwitchTones(ToneOutput& tone) {
  for (int hz : {400, 800, 400}) {
    tone.On(hz);
    tone.Off();
    tone.Off();  // twice is harmless
  }
}

TEST(ToneOutputTest, NullDeviceOpensAndTonesSwitch) {
  auto tone = ToneOutput::Start("null");
  ASSERT_TRUE(Eventually([&] { return tone->Ready(); }));
  SwitchTones(*tone);
  tone->On(800);  // ends with the tone on: the destructor still stops it
}

class StuckDevice : public ::testing::Test {
 protected:
  TempDir dir;
  const std::string fifo = dir.File("samples");
  std::unique_ptr<ToneOutput> tone;

  StuckDevice() {
    EXPECT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    tone = ToneOutput::Start(("file:FILE=" + fifo).c_str());
  }
  // Whatever the test left, the device is freed and the output ends: the
  // FIFO gets a reader (the opening ends) that reads all (a write ends).
  ~StuckDevice() override {
    if (reader < 0) reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    if (probe >= 0) ::close(probe);
    ::fcntl(reader, F_SETFL, 0);
    std::thread drain([fd = reader] {
      char buf[4096];
      while (::read(fd, buf, sizeof buf) > 0) {
      }
    });
    if (switcher.joinable()) switcher.join();
    tone.reset();
    drain.join();
    ::close(reader);
  }

  // The device becomes able to open; the FIFO shrinks to one page so that it
  // fills soon, and a write end of the test's own tells when it is full.
  void OpenReader() {
    reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    ::fcntl(reader, F_SETPIPE_SZ, 4096);
    probe = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
    ASSERT_GE(probe, 0);
  }
  bool Full() const {
    pollfd p{probe, POLLOUT, 0};
    return ::poll(&p, 1, 0) == 0;
  }
  // Switches tones on a thread of its own: true when all the calls returned.
  bool SwitchedWithoutWaiting() {
    switcher = std::thread([this] {
      SwitchTones(*tone);
      tone->On(800);
      switched = true;
    });
    return Eventually([&] { return switched.load(); });
  }

 private:
  int reader = -1, probe = -1;
  std::thread switcher;
  std::atomic<bool> switched{false};
};

// Another thread of the test program (the writer: there is no other) sits in
// a write() system call; the kernel names the call only while the thread
// waits in it.
bool WriterWaitsInWrite() {
  const std::string self = std::to_string(::gettid());
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
    if (task.path().filename() == self) continue;
    std::ifstream in(task.path() / "syscall");
    long call = -1;
    if (in >> call && call == SYS_write) return true;
  }
  return false;
}

TEST_F(StuckDevice, TonesSwitchWhileTheDeviceNeverOpens) {
  EXPECT_TRUE(SwitchedWithoutWaiting()) << "On or Off waited for the device to open";
  EXPECT_FALSE(tone->Ready());  // no reader: its opening cannot have ended
  OpenReader();
  EXPECT_TRUE(Eventually([&] { return tone->Ready(); }));
}

TEST_F(StuckDevice, TonesSwitchWhileTheDeviceTakesNoMoreSamples) {
  if (!std::ifstream("/proc/self/syscall").good()) GTEST_SKIP() << "no /proc/self/syscall here";
  OpenReader();
  ASSERT_TRUE(Eventually([&] { return tone->Ready(); }));
  tone->On(400);
  ASSERT_TRUE(Eventually([&] { return Full() && WriterWaitsInWrite(); }));
  EXPECT_TRUE(SwitchedWithoutWaiting()) << "On or Off waited for the device";
  EXPECT_TRUE(Full() && WriterWaitsInWrite());  // nothing was read meanwhile
}

TEST(ToneOutputTest, NoSuchDeviceIsNeverReady) {
  auto tone = ToneOutput::Start("no-such-sound-device");
  std::this_thread::sleep_for(100ms);
  EXPECT_FALSE(tone->Ready());
  tone->On(400);
  tone->Off();
}
}  // namespace
