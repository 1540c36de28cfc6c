#pragma once
// What the rotator and the radio are told while the track screen runs: pure
// decisions from the settings and the track screen's present values.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "station/station_config.h"

struct TrackSnapshot {
  int64_t clockMicros = 0;  // the program's clock
  double az = 0, el = 0;    // target for the home station, degrees
  bool moon = true;         // the target is the Moon (Doppler applies)
  bool receiving = false;   // in a receive period
  bool transmitting = false;  // in a transmit period
  bool haveDx = false;
  // The Moon's Doppler shifts as hertz per hertz of carrier, so that the
  // radio is corrected for the frequency it tunes, whatever band the
  // screens show their figures for.
  double ownShift = 0;  // the home station's own echoes
  double dxShift = 0;   // signals between the two stations
};

// A Doppler shift worked out for a carrier (hertz, either sign) as the shift
// per hertz: both models make it proportional to the frequency. 0 without a
// carrier.
double ShiftPerHertz(double dopplerHz, double carrierHz);

struct Pointing {
  double az = 0, el = 0;
};

// Azimuth folded into the rotator's range.
double FoldAzimuth(double az, AzimuthRange range);

class RotatorFollower {
 public:
  // The position to send now, if any: only when the target moved more than
  // the tolerance from the last position sent, never below the minimum
  // elevation, at most once a second, and (if so set) only while receiving.
  std::optional<Pointing> Next(const StationConfig& cfg, const TrackSnapshot& now) const;
  void Sent(const Pointing& p, int64_t clockMicros);
  void Forget() { last_.reset(); }
  // The position the rotator last took, if any since the start or the last Forget.
  const std::optional<Pointing>& Last() const { return last_; }

 private:
  std::optional<Pointing> last_;
  int64_t lastAt_ = 0;
};

// The receive and transmit frequencies (Hz) for the Doppler mode.
struct RigTuning {
  int64_t rx = 0, tx = 0;
  bool split = false;
};
RigTuning TuneRig(const StationConfig& cfg, const TrackSnapshot& now);

// The classic model's range rate serves the tables but is a kilohertz or so
// off at 10 GHz: a radio corrected above 2 GHz needs the precise model.
bool ClassicDopplerAboveTwoGHz(const StationConfig& cfg);

class RigFollower {
 public:
  // The rigctld commands to send now, in order.
  std::vector<std::string> Next(const StationConfig& cfg, const TrackSnapshot& now) const;
  // Records that a command went through.
  void Sent(const std::string& command, const TrackSnapshot& now);
  // Called once per pass after Next: notes the start of a transmit period.
  void Observe(const StationConfig& cfg, const TrackSnapshot& now);
  void Forget();
  // Everything the radio needs has gone through since the start or the last
  // Forget: split (when used) and both frequencies.
  bool Complete(const StationConfig& cfg) const;
  std::optional<int64_t> LastRx() const { return lastRx_; }
  std::optional<int64_t> LastTx() const { return lastTx_; }

 private:
  bool splitSet_ = false;
  std::optional<int64_t> lastRx_, lastTx_;
  int64_t lastRxAt_ = 0;
  bool wasTransmitting_ = false;
  bool txDue_ = true;
};
