/*
 * Makes a sine tone sample by sample: Start and Stop set state, and Fill ends a stopped tone only
 * near a zero crossing, avoiding a click.
 */
#include "console/waveform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

ToneWave::ToneWave(int sampleRate, int16_t amplitude)
    : rate_(std::max(sampleRate, 1000)), amplitude_(std::abs(static_cast<double>(amplitude))) {}

void ToneWave::Start(int hz) {
  hz = std::clamp(hz, 1, rate_ / 2);
  // A sounding tone keeps its phase, so a new pitch joins without a jump.
  if (!active_) phase_ = 0;
  hz_ = hz;
  step_ = static_cast<double>(hz) / rate_;
  active_ = true;
  stopping_ = false;
}

void ToneWave::Stop() {
  if (active_) stopping_ = true;
}

void ToneWave::Fill(int16_t* out, size_t n) {
  for (size_t i = 0; i < n; ++i) {
    if (!active_) {
      out[i] = 0;
      continue;
    }
    out[i] = static_cast<int16_t>(std::lround(amplitude_ * std::sin(2 * std::numbers::pi * phase_)));
    const double before = phase_;
    phase_ += step_;
    // At rate 48000, 1000 Hz steps 1/48 of a period, so a crossing comes about every 24 samples.
    const bool crossedHalf = before < 0.5 && phase_ >= 0.5;
    const bool crossedWhole = phase_ >= 1.0;
    if (crossedWhole) phase_ -= 1.0;
    // The sample just written lies within one step of a zero crossing.
    if (stopping_ && (crossedHalf || crossedWhole)) {
      active_ = false;
      stopping_ = false;
      phase_ = 0;
    }
  }
}
