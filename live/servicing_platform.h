#pragma once
// A platform that passes every service on to the one beneath it and, while
// the program waits for a key or pauses, does a piece of work every few
// milliseconds: how a live screen keeps its duties going while a screen
// opened from it waits for the operator.
#include <cstdint>
#include <functional>

#include "console/platform.h"

class ServicingPlatform : public Platform {
 public:
  ServicingPlatform(Platform& beneath, std::function<void()> work);

  void Present(const Grid& cells, int cursorX, int cursorY, CursorShape shape) override;
  bool KeyWaiting() override;
  uint8_t ReadByte() override;
  bool KeyWaitingBefore(int64_t untilMicros) override;
  void Sleep(int ms) override;
  void ToneOn(int hz) override;
  void ToneOff() override;
  void Bell() override;
  int64_t NowMicros() override;
  int LocalOffsetSeconds(int64_t utcMicros) override;

  // The longest wait between two pieces of work.
  static constexpr int StepMs = 20;

 private:
  Platform& beneath_;
  std::function<void()> work_;
};

// A ServicingPlatform over the current platform for the lifetime of this
// object; the platform beneath is current again afterwards, also when the
// program ends on the way.
class ServicedWaits {
 public:
  explicit ServicedWaits(std::function<void()> work);
  ~ServicedWaits();
  ServicedWaits(const ServicedWaits&) = delete;
  ServicedWaits& operator=(const ServicedWaits&) = delete;

 private:
  Platform& beneath_;
  ServicingPlatform platform_;
};
