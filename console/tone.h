#pragma once
// Warning tones through the sound system: a writer thread feeds the
// "default" sound device while a tone is on. On and Off only hand the wish
// to that thread, so they never make the caller wait.
#include <memory>

class ToneOutput {
 public:
  // Starts the writer thread, which opens the device in the background.
  static std::unique_ptr<ToneOutput> Start(const char* device = "default");
  virtual ~ToneOutput() = default;

  // True once the device opened; false while opening and when none opened.
  virtual bool Ready() const = 0;
  virtual void On(int hz) = 0;
  virtual void Off() = 0;
};
