#pragma once
// The track screen under test with station control: a headless platform
// whose virtual clock a test can hold still (the daemons answer in real time,
// the virtual clock would otherwise run far ahead of them), its virtual time
// readable from the fake daemons' threads, and SELVCORE.CFG written per test.
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>

#include "../live/live_test_support.h"
#include "config/config.h"
#include "live/live.h"
#include "station/hamlib_link.h"
#include "station/station_control.h"
#include "shared/civil_date.h"

class HeldPlatform : public HeadlessPlatform {
 public:
  // Asked before every idle key test with the virtual time; true holds the
  // clock (in real time, at most maxHold at a stretch, then it runs on and
  // the test's checks tell what did not come).
  std::function<bool(int64_t virtualNow)> hold;
  std::chrono::milliseconds maxHold{10000};
  // The virtual time for other threads.
  std::atomic<int64_t> shared{0};

  bool KeyWaiting() override {
    shared = Now();
    if (hold && hold(Now())) {
      const auto real = std::chrono::steady_clock::now();
      if (!holding_) holdingSince_ = real;
      holding_ = true;
      if (real - holdingSince_ < maxHold) {
        ::usleep(200);
        return false;
      }
    } else {
      holding_ = false;
    }
    const bool key = HeadlessPlatform::KeyWaiting();
    shared = Now();
    return key;
  }

 private:
  bool holding_ = false;
  std::chrono::steady_clock::time_point holdingSince_;
};

// For one test, the links time answers and back-offs by the virtual clock.
struct LinksOnVirtualClock {
  LinksOnVirtualClock() { UseLinkClock([] { return CurrentPlatform().NowMicros() / 1000; }); }
  ~LinksOnVirtualClock() { UseLinkClock(nullptr); }
};

class HeldTrack : public LiveScreen {
 public:
  // A virtual moment of the test's evening.
  static int64_t At(int hour, int minute, int second) {
    return (DaysFromCivil(2024, 3, 20) * 86400 + hour * 3600 + minute * 60 + second) * int64_t{1000000};
  }

 protected:
  HeldPlatform held;
  std::string cfgPath;

  HeldTrack() {
    UsePlatform(held);
    held.SetNowUtc(2024, 3, 20, 20, 0, 0);  // the Moon high over Cambridge that evening
    char tmpl[] = "/tmp/selv-held-XXXXXX.cfg";
    const int fd = ::mkstemps(tmpl, 4);
    ::close(fd);
    cfgPath = tmpl;
  }
  ~HeldTrack() override {
    std::remove(cfgPath.c_str());
    LoadConfig("/nonexistent/SELVCORE.CFG");  // back to the defaults and the classic model
  }
  void Configure(const std::string& text) {
    std::FILE* f = std::fopen(cfgPath.c_str(), "w");
    std::fputs(text.c_str(), f);
    std::fclose(f);
    ASSERT_TRUE(LoadConfig(cfgPath).empty());
  }
  // The track screen for `ms` of virtual time, then Escape.
  void RunFor(int ms) {
    held.Wait(ms).Esc();
    Track();
  }
  static std::string Status() { return ScreenText(22, 1, 58); }
};
