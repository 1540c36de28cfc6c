// The tone writer on ALSA's null device: it opens, and switching a tone on
// and off hands the work to its thread instead of waiting for the device.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "console/tone.h"

namespace {
using namespace std::chrono_literals;

bool BecomesReady(const ToneOutput& t) {
  for (int i = 0; i < 200 && !t.Ready(); ++i) std::this_thread::sleep_for(5ms);
  return t.Ready();
}

TEST(ToneOutputTest, NullDeviceOpensAndTonesNeverWait) {
  auto tone = ToneOutput::Start("null");
  ASSERT_TRUE(BecomesReady(*tone));
  for (int hz : {400, 800, 400}) {
    const auto start = std::chrono::steady_clock::now();
    tone->On(hz);
    std::this_thread::sleep_for(30ms);
    tone->Off();
    tone->Off();  // twice is harmless
    EXPECT_LT(std::chrono::steady_clock::now() - start, 30ms + 100ms) << hz;
  }
  tone->On(800);  // ends with the tone on: the destructor still stops it
}

TEST(ToneOutputTest, NoSuchDeviceIsNeverReady) {
  auto tone = ToneOutput::Start("no-such-sound-device");
  std::this_thread::sleep_for(100ms);
  EXPECT_FALSE(tone->Ready());
  tone->On(400);
  tone->Off();
}
}  // namespace
