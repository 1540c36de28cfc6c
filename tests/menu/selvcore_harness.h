#pragma once
// Runs the whole of selvcore headless in a temporary working folder filled
// with the shipped data files, recording what the screen showed at each
// pause and at each key read.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "app/selvcore.h"
#include "console/headless.h"
#include "core/settings_file.h"
#include "shared/state.h"
#include "tests/core/temp_dir.h"

class Recorder : public HeadlessPlatform {
 public:
  struct Pause {
    int ms;
    std::string screen;  // UTF-8 dump at the start of the pause
  };
  std::vector<Pause> pauses;
  std::vector<uintptr_t> readDepths;  // frame address at each key read
  int sleeps = 0;                     // waits for the clock's next second
  int polls = 0;                      // key tests outside those waits

  void Sleep(int ms) override {
    pauses.push_back({ms, ScreenDump()});
    HeadlessPlatform::Sleep(ms);
  }
  uint8_t ReadByte() override {
    readDepths.push_back(reinterpret_cast<uintptr_t>(__builtin_frame_address(0)));
    return HeadlessPlatform::ReadByte();
  }
  bool KeyWaiting() override {
    if (!sleeping_) ++polls;
    return HeadlessPlatform::KeyWaiting();
  }
  bool KeyWaitingBefore(int64_t untilMicros) override {
    ++sleeps;
    sleeping_ = true;
    const bool key = HeadlessPlatform::KeyWaitingBefore(untilMicros);
    sleeping_ = false;
    return key;
  }
  bool PausedShowing(const std::string& text) const {
    for (const auto& p : pauses)
      if (p.screen.find(text) != std::string::npos) return true;
    return false;
  }

 private:
  bool sleeping_ = false;
};

struct RunResult {
  bool ended = false;  // the program ended (rather than running out of keys)
  int code = -1;
};

class SelvcoreRun {
 public:
  SelvcoreRun() {
    for (const char* f : {"EME0.DAT", "EME1.DAT", "EME2.DAT", "EMEDUBUS.TXT"}) {
      const std::filesystem::path from = std::filesystem::path(SELV_SOURCE_DIR) / "data" / f;
      if (std::filesystem::exists(from)) std::filesystem::copy_file(from, dir.path() / f);
    }
    keys.SetNowUtc(2001, 12, 5, 9, 15, 7);
    keys.idleLimitMicros = int64_t{60} * 1000000;  // a screen left waiting ends the run soon
  }
  // Replaces the settings file with the shipped one changed by `change`.
  void Settings(void (*change)(CoreState&)) {
    std::string bytes = TempDir::Get("EME0.DAT");
    CoreState s;
    DecodeSettings(reinterpret_cast<const uint8_t*>(bytes.data()), s);
    change(s);
    const SettingsRecord r = EncodeSettings(s);
    TempDir::Put("EME0.DAT", std::string(r.begin(), r.end()));
  }
  RunResult Run() {
    RunResult r;
    try {
      r.code = RunSelvcore(keys);
      r.ended = true;
    } catch (const ScriptEnded&) {
    }
    return r;
  }

  TempDir dir;
  Recorder keys;
};
