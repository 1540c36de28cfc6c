#include "station/follow.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "horizon/visibility.h"

namespace {
constexpr int64_t kMinInterval = 1000000;  // one second of the program's clock

double AzimuthDifference(double a, double b) {
  double d = std::fmod(std::fabs(a - b), 360.0);
  return d > 180 ? 360 - d : d;
}
}  // namespace

double FoldAzimuth(double az, AzimuthRange range) {
  double a = std::fmod(az, 360.0);
  if (a < 0) a += 360;
  while (a > range.hi) a -= 360;
  while (a < range.lo) a += 360;
  return a;
}

double RotatorElevation(const StationConfig& cfg, double el) {
  const double aim = PointingElevationDeg(cfg.sky, el) + cfg.rotatorElOffset;
  return std::min(std::max(aim, cfg.rotatorMinEl), cfg.sky.antennaMaxEl);
}

Pointing RotatorCommand(const StationConfig& cfg, double az, double el) {
  return {Tenths(FoldAzimuth(az + cfg.rotatorAzOffset, cfg.azRange)), Tenths(RotatorElevation(cfg, el))};
}

std::optional<Pointing> RotatorFollower::Next(const StationConfig& cfg, const TrackSnapshot& now) const {
  return NextTo(cfg, RotatorCommand(cfg, now.az, now.el), now);
}

std::optional<Pointing> RotatorFollower::NextTo(const StationConfig& cfg, const Pointing& want,
                                                const TrackSnapshot& now) const {
  if (cfg.rotatorOnlyInReceive && !now.receiving) return std::nullopt;
  if (last_) {
    if (now.clockMicros - lastAt_ < kMinInterval && now.clockMicros >= lastAt_) return std::nullopt;
    // On a rotator of one turn an azimuth and the same one a turn away are
    // one position; on a wider one they are the two ends of a swing.
    const double daz = cfg.azRange.WiderThanATurn() ? std::fabs(want.az - last_->az)
                                                    : AzimuthDifference(want.az, last_->az);
    const bool moved = daz > cfg.rotatorTolerance || std::fabs(want.el - last_->el) > cfg.rotatorTolerance;
    if (!moved) return std::nullopt;
  }
  return want;
}

void RotatorFollower::Sent(const Pointing& p, int64_t clockMicros) {
  last_ = p;
  lastAt_ = clockMicros;
}

double ShiftPerHertz(double dopplerHz, double carrierHz) {
  return carrierHz == 0 ? 0 : dopplerHz / std::fabs(carrierHz);
}

RigTuning TuneRig(const StationConfig& cfg, const TrackSnapshot& now) {
  const double f = cfg.rigFrequency;
  // The shifts at the sked frequency itself.
  const double own = f * now.ownShift, dx = f * now.dxShift;
  double rx = f, tx = f;
  if (now.moon) {
    switch (cfg.doppler) {
      case DopplerMode::Off:
        break;
      case DopplerMode::OwnEcho:  // hear one's own echoes
        rx = f + own;
        break;
      case DopplerMode::Dx:  // hear the DX station transmitting on the sked frequency
        if (now.haveDx) rx = f + dx;
        break;
      case DopplerMode::Full:  // both ends on the sked frequency at the Moon
        rx = f + own / 2;
        tx = f - own / 2;
        break;
    }
  }
  // A transverter turns the radio's frequency up (or down) to the sky's.
  return {std::llround(rx - cfg.rigOffsetHz), std::llround(tx - cfg.rigOffsetHz), cfg.doppler != DopplerMode::Off};
}

bool InTransmitPeriod(const TrackSnapshot& now) {
  return now.txFromMicros < now.txToMicros && now.clockMicros >= now.txFromMicros && now.clockMicros < now.txToMicros;
}

std::vector<std::string> RigFollower::Next(const StationConfig& cfg, const TrackSnapshot& now,
                                           const TrackSnapshot* middle) const {
  std::vector<std::string> out;
  const bool midPeriod = cfg.txCorrection == TxCorrection::MidPeriod;
  // A radio that refuses a new frequency while it transmits is told nothing then.
  if (midPeriod && InTransmitPeriod(now)) return out;
  const RigTuning t = TuneRig(cfg, now);
  if (t.split && !splitSet_) out.push_back("S 1 VFOB");
  if (midPeriod) {
    // One transmit frequency for the coming period, for its middle, set
    // before the period starts.
    const int64_t tx = TuneRig(cfg, middle ? *middle : now).tx;
    if (t.split && txSetFor_ != now.txFromMicros && (!lastTx_ || *lastTx_ != tx)) out.push_back("I " + std::to_string(tx));
  } else {
    // The transmit frequency moves only as a transmit period starts (and
    // once at the beginning), never in the middle of one. It goes before the
    // receive frequency, which changes every second and would starve it.
    const bool due = txDue_ || (now.transmitting && !wasTransmitting_);
    if (t.split && due && (!lastTx_ || *lastTx_ != t.tx)) out.push_back("I " + std::to_string(t.tx));
  }
  const bool rxStale = !lastRx_ || (std::llabs(t.rx - *lastRx_) >= 1 &&
                                    (now.clockMicros - lastRxAt_ >= kMinInterval || now.clockMicros < lastRxAt_));
  if (rxStale) out.push_back("F " + std::to_string(t.rx));
  return out;
}

void RigFollower::Sent(const std::string& command, const TrackSnapshot& now) {
  if (command.rfind("S ", 0) == 0) {
    splitSet_ = true;
  } else if (command.rfind("F ", 0) == 0) {
    lastRx_ = std::stoll(command.substr(2));
    lastRxAt_ = now.clockMicros;
  } else if (command.rfind("I ", 0) == 0) {
    lastTx_ = std::stoll(command.substr(2));
    txDue_ = false;
    txSetFor_ = now.txFromMicros;
  }
}

void RigFollower::Observe(const StationConfig& cfg, const TrackSnapshot& now, const TrackSnapshot* middle) {
  if (now.transmitting && !wasTransmitting_) txDue_ = true;
  if (txDue_ && lastTx_ && *lastTx_ == TuneRig(cfg, now).tx) txDue_ = false;
  wasTransmitting_ = now.transmitting;
  // The coming period's frequency is the one the radio holds already.
  if (cfg.txCorrection == TxCorrection::MidPeriod && !InTransmitPeriod(now) && lastTx_ &&
      *lastTx_ == TuneRig(cfg, middle ? *middle : now).tx)
    txSetFor_ = now.txFromMicros;
}

void RigFollower::Forget() { *this = RigFollower{}; }

void RigFollower::Retuned(int64_t rxHz) {
  lastRx_ = rxHz;
  txDue_ = true;
  txSetFor_.reset();
}

bool RigFollower::Complete(const StationConfig& cfg) const {
  const bool split = cfg.doppler != DopplerMode::Off;
  return lastRx_ && (!split || (splitSet_ && lastTx_));
}

bool ClassicDopplerAboveTwoGHz(const StationConfig& cfg) {
  return cfg.rig && cfg.doppler != DopplerMode::Off && cfg.rigFrequency > 2e9 &&
         cfg.ephemeris == EphemerisKind::Classic;
}
