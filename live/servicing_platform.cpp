#include "live/servicing_platform.h"

#include <algorithm>

#include "console/crt.h"

ServicingPlatform::ServicingPlatform(Platform& beneath, std::function<void()> work)
    : beneath_(beneath), work_(std::move(work)) {}

void ServicingPlatform::Present(const Grid& cells, int cursorX, int cursorY, CursorShape shape) {
  beneath_.Present(cells, cursorX, cursorY, shape);
}

bool ServicingPlatform::KeyWaiting() {
  work_();
  return beneath_.KeyWaiting();
}

uint8_t ServicingPlatform::ReadByte() {
  // The wait for the key goes in steps, with the work between them.
  while (!KeyWaitingBefore(INT64_MAX)) {
  }
  return beneath_.ReadByte();
}

bool ServicingPlatform::KeyWaitingBefore(int64_t untilMicros) {
  for (;;) {
    work_();
    const int64_t now = beneath_.NowMicros();
    const int64_t step = untilMicros - now > int64_t{StepMs} * 1000 ? now + int64_t{StepMs} * 1000 : untilMicros;
    if (beneath_.KeyWaitingBefore(step)) return true;
    if (beneath_.NowMicros() >= untilMicros) return false;
  }
}

void ServicingPlatform::Sleep(int ms) {
  const int64_t end = beneath_.NowMicros() + int64_t{ms} * 1000;
  for (;;) {
    work_();
    const int64_t left = end - beneath_.NowMicros();
    if (left <= 0) return;
    beneath_.Sleep(static_cast<int>(std::min<int64_t>((left + 999) / 1000, StepMs)));
  }
}

void ServicingPlatform::ToneOn(int hz) { beneath_.ToneOn(hz); }
void ServicingPlatform::ToneOff() { beneath_.ToneOff(); }
void ServicingPlatform::Bell() { beneath_.Bell(); }
int64_t ServicingPlatform::NowMicros() { return beneath_.NowMicros(); }
int ServicingPlatform::LocalOffsetSeconds(int64_t utcMicros) { return beneath_.LocalOffsetSeconds(utcMicros); }

ServicedWaits::ServicedWaits(std::function<void()> work)
    : beneath_(CurrentPlatform()), platform_(beneath_, std::move(work)) {
  UsePlatform(platform_);
}

ServicedWaits::~ServicedWaits() { UsePlatform(beneath_); }
