#include "cli/follow_clock.h"

#include <poll.h>
#include <time.h>

#include <algorithm>
#include <chrono>

#include "station/hamlib_link.h"

namespace {
constexpr int kPassMs = 20;  // a pass of the loop at the real rate; the links never wait longer
constexpr int64_t kSecond = 1000000;
// While an answer is due the pause grows from the first to the longest: a
// daemon on the same machine answers within tens of microseconds.
constexpr int64_t kFirstNap = 20, kLongestNap = 1000;

int64_t SystemMicros() {
  using namespace std::chrono;
  return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

void Nap(int64_t micros) {
  if (micros <= 0) return;
  const timespec t{static_cast<time_t>(micros / kSecond), static_cast<long>(micros % kSecond) * 1000};
  ::nanosleep(&t, nullptr);  // a signal ends it early
}

// The links time their answers and back-offs by the dry run's clock: a
// back-off of a second is a second of the run, and a time-out falls when
// the step that held for the answer has moved on.
const FollowClock* linksClock = nullptr;
int64_t LinksMillis() { return linksClock->Now() / 1000; }
}  // namespace

int64_t SteadyMicros() {
  using namespace std::chrono;
  return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

FollowClock::FollowClock(std::optional<int64_t> startMicros, int speed, int64_t holdMicros)
    : speed_(std::clamp(speed, 1, MaxSpeed)), holdMicros_(holdMicros), set_(startMicros.has_value()) {
  const int64_t steady = SteadyMicros();
  if (speed_ == 1) {
    if (set_) offset_ = *startMicros - steady;
    return;
  }
  const int64_t start = set_ ? *startMicros : SystemMicros();
  start_ = start - (start % kSecond + kSecond) % kSecond;  // whole seconds
  anchor_ = stepBegan_ = steady;
  napMicros_ = kFirstNap;
  linksClock = this;
  UseLinkClock(LinksMillis);
}

FollowClock::~FollowClock() {
  if (linksClock != this) return;
  UseLinkClock(nullptr);
  linksClock = nullptr;
}

int64_t FollowClock::Now() const {
  if (speed_ > 1) return start_ + step_ * kSecond;
  return set_ ? SteadyMicros() + offset_ : SystemMicros();
}

void FollowClock::Wait(bool answerDue) {
  if (speed_ == 1) {
    ::poll(nullptr, 0, kPassMs);
    return;
  }
  if (answerDue && SteadyMicros() - stepBegan_ < holdMicros_) {
    Nap(napMicros_);
    napMicros_ = std::min(napMicros_ * 2, kLongestNap);
    return;
  }
  // The next second, at its place in real time; at once when behind.
  ++step_;
  Nap(anchor_ + step_ * kSecond / speed_ - SteadyMicros());
  stepBegan_ = SteadyMicros();
  napMicros_ = kFirstNap;
}
