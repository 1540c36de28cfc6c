#pragma once
// What the rotator and the radio are told while the track screen runs: pure
// decisions from the settings and the track screen's present values.
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "station/station_config.h"

struct TrackSnapshot {
  int64_t clockMicros = 0;  // the program's clock
  double az = 0, el = 0;    // target for the home station, degrees (true topocentric elevation)
  bool up = true;           // above the horizon by the tables' own rule (seen from the Earth's centre)
  bool moon = true;         // the target is the Moon (Doppler applies)
  bool receiving = false;   // in a receive period
  bool transmitting = false;  // in a transmit period
  bool haveDx = false;
  // The Moon's Doppler shifts as hertz per hertz of carrier, so that the
  // radio is corrected for the frequency it tunes, whatever band the
  // screens show their figures for.
  double ownShift = 0;  // the home station's own echoes
  double dxShift = 0;   // signals between the two stations
  // The transmit period in force, or else the next one, on the program's
  // clock (from <= clock < to while transmitting); equal when unknown.
  int64_t txFromMicros = 0, txToMicros = 0;
};

// The target as it will stand at another moment of the program's clock,
// worked out by the front end as it works out its snapshot; nothing when it
// cannot say.
using TargetAhead = std::function<std::optional<TrackSnapshot>(int64_t clockMicros)>;

// A Doppler shift worked out for a carrier (hertz, either sign) as the shift
// per hertz: both models make it proportional to the frequency. 0 without a
// carrier.
double ShiftPerHertz(double dopplerHz, double carrierHz);

struct Pointing {
  double az = 0, el = 0;
};

// Azimuth folded into the rotator's range: the one azimuth of a one-turn
// range, the first turn of a wider one.
double FoldAzimuth(double az, AzimuthRange range);

// The elevation the rotator is told for a true target elevation: apparent
// when refraction is on, the offset added, never below rotator_min_el and
// never above antenna_max_el.
double RotatorElevation(const StationConfig& cfg, double el);

// Tenths of a degree, as the rotator is told them.
inline double Tenths(double v) { return std::round(v * 10) / 10; }

// The command for a target direction with a one-turn range: the offsets
// added, the azimuth folded into the range, the elevation kept within its
// limits, in tenths of a degree.
Pointing RotatorCommand(const StationConfig& cfg, double az, double el);

class RotatorFollower {
 public:
  // The position to send now, if any: only when the target moved more than
  // the tolerance from the last position sent, never below the minimum
  // elevation, at most once a second, and (if so set) only while receiving.
  std::optional<Pointing> Next(const StationConfig& cfg, const TrackSnapshot& now) const;
  // The same for a command already worked out in the rotator's own terms.
  std::optional<Pointing> NextTo(const StationConfig& cfg, const Pointing& want, const TrackSnapshot& now) const;
  void Sent(const Pointing& p, int64_t clockMicros);
  void Forget() { last_.reset(); }
  // The position the rotator last took, if any since the start or the last Forget.
  const std::optional<Pointing>& Last() const { return last_; }
  // When the last position was sent (program clock).
  int64_t LastAt() const { return lastAt_; }

 private:
  std::optional<Pointing> last_;
  int64_t lastAt_ = 0;
};

// The receive and transmit frequencies (Hz) the radio is tuned to for the
// Doppler mode: the sky frequencies less rig_offset_hz.
struct RigTuning {
  int64_t rx = 0, tx = 0;
  bool split = false;
};
RigTuning TuneRig(const StationConfig& cfg, const TrackSnapshot& now);

// The classic model's range rate serves the tables but is a kilohertz or so
// off at 10 GHz: a radio corrected above 2 GHz needs the precise model.
bool ClassicDopplerAboveTwoGHz(const StationConfig& cfg);

// Whether the clock stands in the snapshot's transmit period.
bool InTransmitPeriod(const TrackSnapshot& now);

class RigFollower {
 public:
  // The rigctld commands to send now, in order. With mid-period correction
  // `middle` is the target at the middle of the snapshot's transmit period
  // (now, when not given).
  std::vector<std::string> Next(const StationConfig& cfg, const TrackSnapshot& now,
                                const TrackSnapshot* middle = nullptr) const;
  // Records that a command went through.
  void Sent(const std::string& command, const TrackSnapshot& now);
  // Called once per pass after Next: notes the start of a transmit period.
  void Observe(const StationConfig& cfg, const TrackSnapshot& now, const TrackSnapshot* middle = nullptr);
  void Forget();
  // The radio was found on another receive frequency than it was given: it
  // stays there, and the transmit frequency goes again.
  void Retuned(int64_t rxHz);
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
  // Mid-period: the transmit period (its start) whose frequency is set.
  std::optional<int64_t> txSetFor_;
};
