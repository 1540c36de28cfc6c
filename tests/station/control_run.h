#pragma once
// The station control run as follow runs it, on a program clock of the
// test's own: a step of the clock at a time, the target each step as the
// front ends work it out, and between two steps the links given (real)
// time until nothing waits for an answer, so that every command goes at the
// program moment it is due however slow the machine. Every event is kept
// with the program moment it came at.
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/startup.h"
#include "shared/state.h"
#include "live/station_target.h"
#include "shared/civil_date.h"
#include "station/station_control.h"

inline constexpr int64_t kRunSecond = 1000000;

// The program moment of a UTC date and time (the program's clock keeps UTC).
inline int64_t UtcMicros(int year, int month, int day, int hour, int minute, int second) {
  return (DaysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60 + second) * kRunSecond;
}

inline ClockReading ReadingOf(int64_t micros) {
  const int64_t s = micros / kRunSecond;
  const CivilDate d = CivilFromDays(s / 86400);
  return {d.year, d.month, d.day, static_cast<int>(s % 86400 / 3600), static_cast<int>(s % 3600 / 60),
          static_cast<int>(s % 60)};
}

// The Moon (or another source) for a home station at latitude and longitude
// in degrees, the Doppler figures at 144 MHz, one-minute periods, the home
// station transmitting in the first.
inline TrackTarget TargetFor(double latDeg, double lonDeg, int source = 1) {
  TrackTarget t;
  t.source = source;
  t.home = Station{latDeg * 3.14159265358979323846 / 180, lonDeg * 3.14159265358979323846 / 180, 0};
  t.band = -144000000;
  t.period = 1;
  t.tx = 1;
  return t;
}

class ControlRun {
 public:
  ControlRun(const StationConfig& cfg, const TrackTarget& target, int64_t start, LinkTiming timing = {})
      : ControlRun(cfg, TargetAheadOf(target, ReadingOf(start), start), start, timing) {}
  ControlRun(const StationConfig& cfg, TargetAhead ahead, int64_t start, LinkTiming timing = {})
      : control(cfg, timing), ahead_(std::move(ahead)), now_(start) {
    state = SharedState{};
    Set_Values();  // the program's start values (the degrees of a radian among them)
    control.SetEventSink([this](const StationEvent& e) { events.push_back({now_, e}); });
  }

  // One moment of the program's clock: the control is updated until the
  // daemons have answered everything it sent then.
  void Step(int64_t at) {
    now_ = at;
    const std::optional<TrackSnapshot> s = ahead_(at);
    if (!s) return;
    const auto started = std::chrono::steady_clock::now();
    for (;;) {
      control.Update(*s, ahead_);
      if (!control.AnswerDue()) break;
      while (control.AnswerDue() && std::chrono::steady_clock::now() - started < std::chrono::seconds(20)) {
        ::usleep(50);
        control.Update(*s, ahead_);
      }
      if (std::chrono::steady_clock::now() - started >= std::chrono::seconds(20)) break;
    }
  }
  // Steps from the present moment on to `until`.
  void RunTo(int64_t until, int64_t step = kRunSecond) {
    for (int64_t t = now_; t <= until; t += step) Step(t);
  }
  // The same at the real pace: for a daemon that moves in real time.
  void RunRealTime(int64_t until, int64_t step = 100000) {
    const auto start = std::chrono::steady_clock::now();
    const int64_t from = now_;
    for (int64_t t = from; t <= until; t += step) {
      std::this_thread::sleep_until(start + std::chrono::microseconds(t - from));
      Step(t);
    }
  }

  int64_t Now() const { return now_; }
  std::optional<TrackSnapshot> At(int64_t micros) const { return ahead_(micros); }

  // The events of one kind from one device, with their moments.
  std::vector<std::pair<int64_t, std::string>> Of(StationEvent::Kind kind, const std::string& device) const {
    std::vector<std::pair<int64_t, std::string>> out;
    for (const auto& [at, e] : events)
      if (e.kind == kind && e.device == device) out.push_back({at, e.text});
    return out;
  }

  StationControl control;
  std::vector<std::pair<int64_t, StationEvent>> events;

 private:
  TargetAhead ahead_;
  int64_t now_;
};
