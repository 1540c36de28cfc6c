#pragma once
// The platform under the command line: there is no screen, no keyboard and
// no sound; the clock is the system's. Nothing the commands call should
// need more, and should something draw or wait for a key, it goes nowhere
// and gets Escape.
#include "console/platform.h"

class NoScreenPlatform : public Platform {
 public:
  void Present(const Grid&, int, int, CursorShape) override {}
  bool KeyWaiting() override { return true; }
  uint8_t ReadByte() override { return 27; }
  void Sleep(int) override {}
  void ToneOn(int) override {}
  void ToneOff() override {}
  void Bell() override {}
  int64_t NowMicros() override;
  int LocalOffsetSeconds(int64_t utcMicros) override;
};
