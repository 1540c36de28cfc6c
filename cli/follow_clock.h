#pragma once
// The program's clock of follow. At speed 1 it is the system clock, or with
// --at a clock set to that moment that runs on from there, and the loop
// passes every 20 ms. Faster it is a dry run: the clock steps a whole second
// at a time, `speed` steps to a second of real time, and holds a step while
// a daemon owes an answer (for as long as the links wait for one), so that
// every second is followed and a daemon answers in the second it was asked,
// however fast the machine and the daemons are. A machine that falls behind
// makes the run longer, never the seconds fewer.
#include <cstdint>
#include <optional>

class FollowClock {
 public:
  // `holdMicros`: how long (real time) a step waits for a daemon's answer.
  FollowClock(std::optional<int64_t> startMicros, int speed, int64_t holdMicros);
  ~FollowClock();
  FollowClock(const FollowClock&) = delete;
  FollowClock& operator=(const FollowClock&) = delete;

  int64_t Now() const;
  // Waits until the next pass is due. `answerDue`: a daemon owes an answer.
  // A signal ends the wait early.
  void Wait(bool answerDue);

  static constexpr int MaxSpeed = 3600;

 private:
  int speed_;
  int64_t holdMicros_;
  bool set_;              // started at --at (or faster than real time)
  int64_t offset_ = 0;    // speed 1 from --at: program = steady + offset
  int64_t start_ = 0;     // faster: the program moment of step 0
  int64_t step_ = 0;      // faster: whole seconds since the start
  int64_t anchor_ = 0;    // faster: steady time of step 0
  int64_t stepBegan_ = 0;  // faster: steady time the present step began
  int64_t napMicros_ = 0;  // faster: the pause while an answer is due
};

// Microseconds of the steady clock.
int64_t SteadyMicros();
