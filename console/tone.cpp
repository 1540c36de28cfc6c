#include "console/tone.h"

#include <alsa/asoundlib.h>

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdarg>
#include <mutex>
#include <string>
#include <thread>

#include "console/waveform.h"

namespace {
constexpr unsigned kRate = 48000;
constexpr unsigned kLatencyMicros = 15000;  // what is queued when a tone is switched off
constexpr snd_pcm_uframes_t kChunk = kRate / 200;  // 5 ms of samples per write

// The sound library reports missing devices on standard error, which would
// land in the middle of the screen: a machine without sound is normal here.
void Silent(const char*, int, const char*, int, const char*, ...) {}

enum class Status { Opening, Ready, Failed };

class AlsaTone : public ToneOutput {
 public:
  explicit AlsaTone(const char* device) : device_(device), thread_([this] { Run(); }) {}
  ~AlsaTone() override {
    {
      std::lock_guard lock(mutex_);
      quit_ = true;
    }
    wake_.notify_all();
    thread_.join();
  }

  bool Ready() const override { return status_.load() == Status::Ready; }

  void On(int hz) override {
    {
      std::lock_guard lock(mutex_);
      hz_ = hz > 0 ? hz : 0;
    }
    wake_.notify_all();
  }
  void Off() override { On(0); }

 private:
  void Run() {
    snd_pcm_t* pcm = Open(device_.c_str());
    if (!pcm) {
      status_ = Status::Failed;
      return;
    }
    status_ = Status::Ready;
    Play(pcm);
    snd_pcm_drop(pcm);
    snd_pcm_close(pcm);
  }

  static snd_pcm_t* Open(const char* device) {
    snd_lib_error_set_handler(Silent);
    snd_pcm_t* pcm = nullptr;
    if (snd_pcm_open(&pcm, device, SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0) return nullptr;
    if (snd_pcm_set_params(pcm, SND_PCM_FORMAT_S16, SND_PCM_ACCESS_RW_INTERLEAVED, 1, kRate, 1,
                           kLatencyMicros) < 0) {
      snd_pcm_close(pcm);
      return nullptr;
    }
    return pcm;
  }

  void Play(snd_pcm_t* pcm) {
    ToneWave wave(static_cast<int>(kRate));
    std::array<int16_t, kChunk> samples{};
    bool stopped = true;  // the device holds nothing of ours
    // Frames written since the tone started, against the clock: a device
    // that takes samples faster than it plays them must not make this
    // thread spin.
    auto startedAt = std::chrono::steady_clock::now();
    int64_t written = 0;
    for (;;) {
      int hz;
      {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [&] { return quit_ || hz_ > 0 || wave.Active(); });
        if (quit_) return;
        hz = hz_;
      }
      if (hz > 0 && (!wave.Active() || wave.Stopping() || wave.Hz() != hz)) {
        if (stopped) {
          snd_pcm_drop(pcm);
          snd_pcm_prepare(pcm);
          stopped = false;
          startedAt = std::chrono::steady_clock::now();
          written = 0;
        }
        wave.Start(hz);
      } else if (hz == 0 && wave.Active() && !wave.Stopping()) {
        wave.Stop();
      }

      const snd_pcm_sframes_t avail = snd_pcm_avail_update(pcm);
      if (avail < 0) {
        snd_pcm_recover(pcm, static_cast<int>(avail), 1);
        continue;
      }
      if (static_cast<snd_pcm_uframes_t>(avail) < kChunk) {
        snd_pcm_wait(pcm, 10);
        continue;
      }
      const auto elapsed = std::chrono::steady_clock::now() - startedAt;
      const int64_t played = std::chrono::duration_cast<std::chrono::microseconds>(elapsed).count() * kRate / 1000000;
      if (written - played > int64_t{kRate} * kLatencyMicros / 1000000) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        continue;
      }
      wave.Fill(samples.data(), samples.size());
      const snd_pcm_sframes_t n = snd_pcm_writei(pcm, samples.data(), samples.size());
      if (n < 0) {
        snd_pcm_recover(pcm, static_cast<int>(n), 1);
      } else {
        written += n;
      }
      if (!wave.Active()) {
        // Let what is queued (ending at zero) play out, without waiting here.
        snd_pcm_drain(pcm);
        stopped = true;
      }
    }
  }

  const std::string device_;
  std::atomic<Status> status_{Status::Opening};
  std::mutex mutex_;
  std::condition_variable wake_;
  int hz_ = 0;
  bool quit_ = false;
  std::thread thread_;
};
}  // namespace

std::unique_ptr<ToneOutput> ToneOutput::Start(const char* device) { return std::make_unique<AlsaTone>(device); }
