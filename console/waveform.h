#pragma once
// The samples of a warning tone: a sine that starts at zero amplitude and,
// when stopped, runs on to its next zero crossing, so the speaker never
// clicks at either end.
#include <cstddef>
#include <cstdint>

class ToneWave {
 public:
  explicit ToneWave(int sampleRate, int16_t amplitude = 8000);

  // Starts the tone at zero phase, or changes the frequency of a sounding
  // tone without a jump in the wave.
  void Start(int hz);
  // Ends the tone at the next zero crossing.
  void Stop();
  bool Active() const { return active_; }
  bool Stopping() const { return active_ && stopping_; }
  int Hz() const { return hz_; }

  // The next n samples; silence once the tone has ended.
  void Fill(int16_t* out, size_t n);

 private:
  int rate_;
  double amplitude_;
  double phase_ = 0;  // in cycles, 0 to 1
  double step_ = 0;   // cycles per sample
  int hz_ = 0;
  bool active_ = false;
  bool stopping_ = false;
};
