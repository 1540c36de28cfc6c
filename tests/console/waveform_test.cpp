// The tone's samples: right frequency, no click at either end.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <vector>

#include "console/waveform.h"

namespace {
constexpr int kRate = 48000;
constexpr int kAmplitude = 8000;

// The largest step between neighbouring samples of a sine of this frequency.
double MaxStep(int hz) { return kAmplitude * 2 * std::numbers::pi * hz / kRate + 1; }

int SignChanges(const std::vector<int16_t>& s) {
  int changes = 0;
  int last = 0;
  for (int16_t v : s) {
    if (v == 0) continue;
    const int sign = v > 0 ? 1 : -1;
    if (last != 0 && sign != last) ++changes;
    last = sign;
  }
  return changes;
}

TEST(ToneWaveTest, FrequencyByZeroCrossings) {
  for (int hz : {400, 800, 1000}) {
    ToneWave w(kRate, kAmplitude);
    w.Start(hz);
    std::vector<int16_t> s(kRate);  // one second
    w.Fill(s.data(), s.size());
    // A sine crosses zero twice per cycle.
    EXPECT_NEAR(SignChanges(s), 2 * hz, 1) << hz;
  }
}

TEST(ToneWaveTest, StartsAtZeroAmplitude) {
  ToneWave w(kRate, kAmplitude);
  w.Start(400);
  std::vector<int16_t> s(16);
  w.Fill(s.data(), s.size());
  EXPECT_EQ(s[0], 0);
  for (size_t i = 1; i < s.size(); ++i) EXPECT_LE(std::abs(s[i] - s[i - 1]), MaxStep(400)) << i;
}

TEST(ToneWaveTest, StopsAtTheNextZeroCrossing) {
  for (int hz : {400, 800}) {
    ToneWave w(kRate, kAmplitude);
    w.Start(hz);
    std::vector<int16_t> s(1237);  // stop somewhere inside a cycle
    w.Fill(s.data(), s.size());
    w.Stop();
    EXPECT_TRUE(w.Stopping());
    std::vector<int16_t> tail(kRate / 10);
    w.Fill(tail.data(), tail.size());
    EXPECT_FALSE(w.Active());
    size_t lastSound = 0;
    for (size_t i = 0; i < tail.size(); ++i)
      if (tail[i] != 0) lastSound = i;
    // Within half a cycle, and the last sample is no bigger than one step from zero.
    EXPECT_LE(lastSound, static_cast<size_t>(kRate / hz / 2 + 1)) << hz;
    EXPECT_LE(std::abs(tail[lastSound]), MaxStep(hz)) << hz;
    EXPECT_LE(std::abs(tail[0] - s.back()), MaxStep(hz)) << hz;
  }
}

TEST(ToneWaveTest, ChangingFrequencyKeepsTheWaveWhole) {
  ToneWave w(kRate, kAmplitude);
  w.Start(400);
  std::vector<int16_t> a(500), b(500);
  w.Fill(a.data(), a.size());
  w.Start(800);
  w.Fill(b.data(), b.size());
  EXPECT_LE(std::abs(b[0] - a.back()), MaxStep(800));
  EXPECT_EQ(w.Hz(), 800);
}

TEST(ToneWaveTest, SilentWhenNotStarted) {
  ToneWave w(kRate, kAmplitude);
  std::vector<int16_t> s(100, 1);
  w.Fill(s.data(), s.size());
  for (int16_t v : s) EXPECT_EQ(v, 0);
  w.Stop();
  EXPECT_FALSE(w.Active());
}
}  // namespace
