#include "station/station_control.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "horizon/visibility.h"

std::string FormatDegrees(double v) {
  char buf[32];
  const auto [end, err] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 1);
  return err == std::errc() ? std::string(buf, end) : "0.0";
}

namespace {
constexpr int64_t kSecond = 1000000;
constexpr int64_t kMinute = 60 * kSecond;
// The rotator's turn is planned for a whole pass: the longest a Moon stays
// up outside the polar circles, and more.
constexpr int kPassLookMinutes = 24 * 60;

std::string AddressText(const Endpoint& e) {
  const bool v6 = e.host.find(':') != std::string::npos;
  return (v6 ? "[" + e.host + "]" : e.host) + ":" + std::to_string(e.port);
}

// "+20569Hz": how far the receive frequency stands from the sked frequency.
std::string CorrectionText(int64_t hz) { return (hz < 0 ? "" : "+") + std::to_string(hz) + "Hz"; }

bool IsReceiveFrequency(const std::string& command) { return command.rfind("F ", 0) == 0; }

// A daemon that answers a read with a report or lines it cannot mean: it
// is there, but cannot tell.
bool CannotTell(const LinkReply& reply) {
  return !reply.ok && (reply.error == "garbage" || reply.error.rfind("RPRT ", 0) == 0);
}

int64_t NextSecond(int64_t micros) { return (micros / kSecond + 1) * kSecond; }

double Wrap180(double d) {
  d = std::fmod(d, 360.0);
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  return d;
}

const char* ModeWord(RotatorMode m) {
  switch (m) {
    case RotatorMode::Off:
      return " off";
    case RotatorMode::Hold:
      return " held";
    case RotatorMode::Rise:
      return " waiting at rise";
    case RotatorMode::Park:
      return " parked";
    case RotatorMode::Follow:
      break;
  }
  return "";
}

// What is said once the mode's command went through (or it is entered, for
// the hold, which sends nothing).
const char* ModeNotice(RotatorMode m) {
  switch (m) {
    case RotatorMode::Hold:
      return "held: the target is out of view";
    case RotatorMode::Rise:
      return "waiting at rise";
    case RotatorMode::Park:
      return "parked";
    case RotatorMode::Off:
    case RotatorMode::Follow:
      break;
  }
  return nullptr;
}
}  // namespace

StationControl::Device::Device(const char* name, const Endpoint& at, LinkTiming timing, std::string read,
                               int readLines)
    : name(name),
      link(std::make_unique<HamlibLink>(at, timing)),
      address(AddressText(at)),
      read(std::move(read)),
      readLines(readLines) {}

StationControl::StationControl(StationConfig cfg, LinkTiming timing)
    : cfg_(std::move(cfg)), answerWindowMicros_(int64_t{timing.replyTimeoutMs} * 1000) {
  if (cfg_.rotator) rot_.emplace("ROT", *cfg_.rotator, timing, "p", 2);
  if (cfg_.rig) rig_.emplace("RIG", *cfg_.rig, timing, "f", 1);
}

void StationControl::Event(StationEvent::Kind kind, const Device& d, const std::string& text) {
  if (sink_) sink_({kind, d.name, text});
}

void StationControl::Answered(Device& d, const LinkReply& reply, bool quiet) {
  const bool read = quiet || reply.command == d.read;
  if (reply.ok && read) d.heard = reply.lines;
  d.answer = reply.ok ? "ok" : reply.error;
  const bool changed = d.up != reply.ok;
  d.up = reply.ok;
  if (!reply.ok && d.answered) d.restoring = true;
  if (reply.ok) d.answered = true;
  using Kind = StationEvent::Kind;
  if (changed) Event(reply.ok ? Kind::Up : Kind::Down, d, reply.ok ? d.address : reply.error);
  if (reply.ok && !read) Event(Kind::Sent, d, reply.command);
}

bool StationControl::Send(Device& d, const std::string& command, int answerLines, const TrackSnapshot& now) {
  if (!d.link->Send(command, answerLines)) return false;
  d.lastWordAt = now.clockMicros;
  if (command == d.read) d.lastReadAt = now.clockMicros;
  return true;
}

void StationControl::ReadIfIdle(Device& d, const TrackSnapshot& now) {
  const bool due = !d.lastWordAt || now.clockMicros - *d.lastWordAt >= IdleReadMicros ||
                   now.clockMicros < *d.lastWordAt;  // the clock was set back
  if (due) Send(d, d.read, d.readLines, now);
}

bool StationControl::ReadFits(const Device& d, int64_t nowMicros, int64_t nextCommandAt) const {
  // At most one read a second, a second after anything else was sent, and
  // only when its answer (or its time-out) is in before a command can fall due.
  const auto since = [&](const std::optional<int64_t>& at) {
    return !at || nowMicros - *at >= ReadBackMicros || nowMicros < *at;
  };
  return since(d.lastWordAt) && since(d.lastReadAt) && nowMicros + answerWindowMicros_ <= nextCommandAt;
}

void StationControl::Notify(const Device& d, const std::string& text) {
  notice_ = Notice{std::string(d.name) + " " + text, clock_};
  Event(StationEvent::Kind::Notice, d, text);
}

void StationControl::Say(const std::string& text) {
  if (rot_) Notify(*rot_, text);
}

void StationControl::ToggleFollow() {
  following_ = !following_;
  // Following again starts afresh: the antenna and the radio may have been moved by hand.
  rotFollow_.Forget();
  rigFollow_.Forget();
  stall_.Reset();
  parked_ = false;
  replan_ = true;
  // Said at once; the next update works the mode out again.
  mode_ = following_ ? RotatorMode::Follow : cfg_.park ? RotatorMode::Park : RotatorMode::Off;
  modeSaid_ = ModeNotice(mode_) == nullptr;
}

bool StationControl::ParkNow() {
  if (!rot_ || !cfg_.park) return false;
  if (following_) ToggleFollow();
  return true;
}

void StationControl::TargetChanged() {
  replan_ = true;
  outlook_.reset();
  middle_.reset();
}

std::string StationControl::Calibrate(const TrackSnapshot& target) {
  if (!rot_) return "";
  std::string why;
  if (following_) {
    why = "calibrate with following off (F5), peaked by hand";
  } else if (noReadBack_ || !readBack_ || clock_ - readBackAt_ > 5 * kSecond || clock_ < readBackAt_) {
    why = "no read-back to calibrate on";
  } else {
    const double az = std::round(Wrap180(readBack_->az - target.az) * 100) / 100;
    const double el = std::round((readBack_->el - HomeElevationDeg(cfg_.sky, target.el)) * 100) / 100;
    if (std::fabs(az) > 30 || std::fabs(el) > 30) {
      why = "offsets beyond 30 degrees, not taken";
    } else {
      cfg_.rotatorAzOffset = az == 0 ? 0 : az;  // never "-0.00"
      cfg_.rotatorElOffset = el == 0 ? 0 : el;
      stall_.Reset();
      return "";
    }
  }
  Notify(*rot_, why);
  return why;
}

std::optional<double> StationControl::AntennaAzimuth() const {
  if (readBack_) return readBack_->az;
  if (rotFollow_.Last()) return rotFollow_.Last()->az;
  return turns_.Last();
}

// The plans that need the target ahead: every minute whether the antenna
// is to wait or rest while the target is out of view, and once a pass the
// turn of a rotator of more than one turn.
void StationControl::Plan(const TrackSnapshot& now, const TargetAhead& ahead) {
  if (!ahead) return;
  const int64_t t = now.clockMicros;
  if ((cfg_.park || cfg_.sky.profile) &&
      (replan_ || !outlook_ || t - outlookAt_ >= kMinute || t < outlookAt_ || InView(cfg_, now) != outlook_->inView)) {
    outlook_ = LookAhead(cfg_, now, ahead, AimLookMinutes(cfg_), false);
    outlookAt_ = t;
  }
  if (cfg_.azRange.WiderThanATurn() && (replan_ || !turns_.Planned(t)) &&
      (replan_ || !turnTriedAt_ || t - *turnTriedAt_ >= kMinute || t < *turnTriedAt_)) {
    turnTriedAt_ = t;
    const PassOutlook pass = LookAhead(cfg_, now, ahead, kPassLookMinutes, true);
    if (!pass.passAzimuths.empty()) {
      std::vector<double> azimuths;
      for (double a : pass.passAzimuths) azimuths.push_back(a + cfg_.rotatorAzOffset);
      const TurnChoice choice = ChooseTurn(azimuths, cfg_.azRange, AntennaAzimuth());
      turns_.Plan(choice.startAz, pass.passFrom, pass.passTo);
      if (!choice.fits && rot_) Notify(*rot_, "pass wider than the range: turns back once");
    }
  }
  replan_ = false;
}

Pointing StationControl::CommandFor(const RotatorAim& aim, const TrackSnapshot& now) {
  const Pointing& toward = *aim.toward;
  double az = toward.az + cfg_.rotatorAzOffset;
  double el;
  if (aim.mode == RotatorMode::Park) {
    el = std::min(std::max(toward.el + cfg_.rotatorElOffset, cfg_.rotatorMinEl), cfg_.sky.antennaMaxEl);
  } else {
    el = RotatorElevation(cfg_, toward.el);
  }
  if (!cfg_.azRange.WiderThanATurn()) {
    az = FoldAzimuth(az, cfg_.azRange);
  } else if (aim.mode == RotatorMode::Park) {
    const std::optional<double> at = AntennaAzimuth();
    az = NearestInRange(az, at ? *at : cfg_.azRange.lo, cfg_.azRange);
  } else {
    az = turns_.Azimuth(FoldAzimuth(az, AzimuthRange::From0To360), now.clockMicros, cfg_.azRange);
  }
  return {Tenths(az), Tenths(el)};
}

std::string StationControl::ShownPosition(const Pointing& raw) const {
  return FormatDegrees(raw.az - cfg_.rotatorAzOffset) + " " + FormatDegrees(raw.el - cfg_.rotatorElOffset);
}

void StationControl::HeardPosition(const Pointing& raw, const TrackSnapshot& now) {
  readBack_ = raw;
  readBackAt_ = now.clockMicros;
  const Device& d = *rot_;
  const int64_t t = now.clockMicros;
  if (!readBackLoggedAt_ || t - *readBackLoggedAt_ >= LogReadBackMicros || t < *readBackLoggedAt_) {
    readBackLoggedAt_ = t;
    Event(StationEvent::Kind::Heard, d, "at " + ShownPosition(raw));
  }
  if (!rotFollow_.Last()) return;
  switch (stall_.Heard(cfg_, raw, *rotFollow_.Last(), t)) {
    case StallWatch::Change::Stalled:
      Notify(d, "not following: told " + ShownPosition(*rotFollow_.Last()) + ", at " + ShownPosition(raw));
      break;
    case StallWatch::Change::Caught:
      Notify(d, "following again at " + ShownPosition(raw));
      break;
    case StallWatch::Change::None:
      break;
  }
}

void StationControl::RotatorAnswered(const LinkReply& reply, const TrackSnapshot& now) {
  Device& d = *rot_;
  const bool read = reply.command == d.read;
  if (read && CannotTell(reply)) {
    // A rotator that cannot report its position is followed as before.
    if (!noReadBack_) {
      noReadBack_ = true;
      readBack_.reset();
      stall_.Reset();
      Notify(d, "no read-back");
    }
    LinkReply alive = reply;
    alive.ok = true;
    alive.error.clear();
    Answered(d, alive);
    return;
  }
  Answered(d, reply, keepingAlive_);
  if (!reply.ok) {
    rotFollow_.Forget();
    keepingAlive_ = false;
  } else if (read) {
    if (const auto position = ParsePosition(reply.lines)) HeardPosition(*position, now);
  } else if (rotPending_) {
    rotFollow_.Sent(*rotPending_, now.clockMicros);
    keepingAlive_ = false;
    if (mode_ == RotatorMode::Park) parked_ = true;
    if (!modeSaid_ && (mode_ == RotatorMode::Park || mode_ == RotatorMode::Rise)) {
      modeSaid_ = true;
      Notify(d, ModeNotice(mode_));
    }
  }
  if (!read) rotPending_.reset();
}

// After any failure nothing is known of what the daemon holds (a command
// without an answer may or may not have been carried out, a restarted daemon
// holds nothing): the followers forget, and everything goes again.
void StationControl::UpdateRotator(const TrackSnapshot& now, const TargetAhead& ahead) {
  Device& d = *rot_;
  if (auto reply = d.link->Poll()) RotatorAnswered(*reply, now);
  Plan(now, ahead);
  const RotatorAim aim = AimRotator(cfg_, following_, now, outlook_ ? &*outlook_ : nullptr);
  if (aim.mode != mode_) {
    mode_ = aim.mode;
    modeSaid_ = ModeNotice(mode_) == nullptr;
    if (mode_ == RotatorMode::Hold) {
      modeSaid_ = true;
      Notify(d, ModeNotice(mode_));
    }
  }
  if (!d.link->Ready()) return;
  if (aim.toward) {
    const Pointing want = CommandFor(aim, now);
    if (const auto p = rotFollow_.NextTo(cfg_, want, now)) {
      if (Send(d, "P " + FormatDegrees(p->az) + " " + FormatDegrees(p->el), 0, now)) {
        rotPending_ = p;
        d.shown = ShownPosition(*p);
        d.answer = "...";
      }
      return;
    }
  }
  if (following_ && d.restoring && rotFollow_.Last()) {
    d.restoring = false;
    Notify(d, "restored: P " + FormatDegrees(rotFollow_.Last()->az) + " " + FormatDegrees(rotFollow_.Last()->el));
  }
  // The next command can fall due at the next second (a new position) or
  // a second after the last one.
  int64_t nextCommand = NextSecond(now.clockMicros);
  if (rotFollow_.Last() && rotFollow_.LastAt() + kSecond > now.clockMicros)
    nextCommand = std::min(nextCommand, rotFollow_.LastAt() + kSecond);
  if (!noReadBack_ && ReadFits(d, now.clockMicros, nextCommand)) {
    Send(d, d.read, d.readLines, now);
  } else if (following_ && !noReadBack_) {
    ReadIfIdle(d, now);
  } else if (following_ && rotFollow_.Last()) {
    // A rotator that cannot tell its position is told the last one again
    // when idle, so that a lost link shows all the same.
    const bool idle = !d.lastWordAt || now.clockMicros - *d.lastWordAt >= IdleReadMicros ||
                      now.clockMicros < *d.lastWordAt;
    const Pointing last = *rotFollow_.Last();
    if (idle && Send(d, "P " + FormatDegrees(last.az) + " " + FormatDegrees(last.el), 0, now)) {
      rotPending_ = last;
      keepingAlive_ = true;
    }
  }
}

void StationControl::HeardFrequency(const TrackSnapshot& now) {
  Device& d = *rig_;
  const std::optional<int64_t> set = rigFollow_.LastRx();
  if (!set || d.heard.empty() || InTransmitPeriod(now) || now.transmitting) return;
  double hz = 0;
  const std::string& text = d.heard.front();
  const auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), hz);
  if (err != std::errc() || end != text.data() + text.size() || !std::isfinite(hz) || hz < 1 || hz > 300e9) return;
  const int64_t heard = std::llround(hz);
  if (std::llabs(heard - *set) <= TuningStepHz) return;
  // Turned by hand: the new frequency, less the Doppler correction in force,
  // is the sky frequency from now on.
  const double sky = cfg_.rigFrequency + static_cast<double>(heard - *set);
  if (sky - cfg_.rigOffsetHz < 1 || sky > 300e9) return;
  cfg_.rigFrequency = sky;
  rigFollow_.Retuned(heard);
  Notify(d, "retuned by hand: sky " + std::to_string(std::llround(sky)));
}

void StationControl::UpdateRig(const TrackSnapshot& now, const TargetAhead& ahead) {
  Device& d = *rig_;
  if (auto reply = d.link->Poll()) {
    if (reply->command == d.read && CannotTell(*reply)) {
      // A radio that cannot tell its frequency is tuned as before.
      rigNoReadBack_ = true;
      LinkReply alive = *reply;
      alive.ok = true;
      alive.error.clear();
      reply = alive;
    }
    Answered(d, *reply);
    if (!reply->ok) {
      rigFollow_.Forget();
    } else if (reply->command != d.read) {
      rigFollow_.Sent(reply->command, now);
    } else {
      HeardFrequency(now);
    }
  }
  // The middle of the transmit period the radio is set for, once a period.
  const TrackSnapshot* middle = nullptr;
  if (cfg_.txCorrection == TxCorrection::MidPeriod && ahead && now.txToMicros > now.txFromMicros) {
    if (!middle_ || middle_->first != now.txFromMicros)
      middle_.emplace(now.txFromMicros, ahead(now.txFromMicros + (now.txToMicros - now.txFromMicros) / 2));
    if (middle_->second) middle = &*middle_->second;
  }
  if (following_ && d.link->Ready()) {
    const auto commands = rigFollow_.Next(cfg_, now, middle);
    if (!commands.empty()) {
      const std::string& command = commands.front();
      if (Send(d, command, 0, now)) {
        if (IsReceiveFrequency(command)) {
          d.shown = command.substr(2);
          if (cfg_.doppler != DopplerMode::Off)
            d.shown += " " + CorrectionText(std::stoll(d.shown) + std::llround(cfg_.rigOffsetHz) -
                                            std::llround(cfg_.rigFrequency));
        }
        d.answer = "...";
      }
    } else {
      if (d.restoring && rigFollow_.Complete(cfg_)) {
        d.restoring = false;
        std::string what = "restored: ";
        if (cfg_.doppler != DopplerMode::Off) what += "split, ";
        what += "F " + std::to_string(*rigFollow_.LastRx());
        if (cfg_.doppler != DopplerMode::Off) what += ", I " + std::to_string(*rigFollow_.LastTx());
        Notify(d, what);
      }
      // The frequency is read back once a minute (outside transmit
      // periods), so that a radio turned by hand is noticed.
      const bool minuteRead = !d.lastReadAt || now.clockMicros - *d.lastReadAt >= RigReadBackMicros ||
                              now.clockMicros < *d.lastReadAt;
      if (minuteRead && !rigNoReadBack_ && !InTransmitPeriod(now) && !now.transmitting && rigFollow_.LastRx() &&
          ReadFits(d, now.clockMicros, NextSecond(now.clockMicros))) {
        Send(d, d.read, d.readLines, now);
      } else {
        ReadIfIdle(d, now);
      }
    }
  }
  rigFollow_.Observe(cfg_, now, middle);
}

void StationControl::Update(const TrackSnapshot& now, const TargetAhead& ahead) {
  clock_ = now.clockMicros;
  if (!started_) {
    started_ = true;
    if (rig_ && ClassicDopplerAboveTwoGHz(cfg_)) Notify(*rig_, "above 2 GHz: classic Doppler, set ephemeris = precise");
  }
  if (rot_) UpdateRotator(now, ahead);
  if (rig_) UpdateRig(now, ahead);
}

bool StationControl::Warning() const {
  return rot_ && stall_.Stalled() && (rot_->answer == "ok" || rot_->answer == "...");
}

std::string StationControl::RotatorText(bool withCommand) const {
  const Device& d = *rot_;
  std::string line = "ROT";
  if (mode_ == RotatorMode::Off) {
    line += " off";
    if (readBack_) line += " at " + ShownPosition(*readBack_);
    return line;
  }
  const bool working = d.answer == "ok" || d.answer == "...";
  if (!working) return line + " " + d.answer;
  line += Warning() ? " not following" : ModeWord(mode_);
  const bool showCommand = mode_ == RotatorMode::Follow || mode_ == RotatorMode::Rise || Warning();
  if (withCommand && showCommand && !d.shown.empty()) line += " " + d.shown;
  line += " " + d.answer;
  if (readBack_) {
    line += " at " + ShownPosition(*readBack_);
  } else if (noReadBack_) {
    line += ", no read-back";
  }
  return line;
}

std::string StationControl::StatusLine() const {
  if (notice_ && clock_ >= notice_->at && clock_ - notice_->at < NoticeMicros) {
    std::string line = notice_->text;
    if (line.size() > StatusWidth) line.resize(StatusWidth);
    return line;
  }
  std::string rig;
  if (rig_) {
    const Device& d = *rig_;
    rig = "RIG";
    if (!following_) {
      rig += " off";
    } else {
      const bool working = d.answer == "ok" || d.answer == "...";
      if (working && !d.shown.empty()) rig += " " + d.shown;
      rig += " " + d.answer;
    }
  }
  auto join = [&](bool withCommand) {
    std::string line = rot_ ? RotatorText(withCommand) : "";
    if (!rig.empty()) line += (line.empty() ? "" : "  ") + rig;
    return line;
  };
  std::string line = join(true);
  if (line.size() > StatusWidth) line = join(false);
  // The keys' hints only where they fit whole.
  const std::string hint = following_ ? "  [F5] stop" : "  [F5] follow";
  if (Configured() && line.size() + hint.size() <= StatusWidth) line += hint;
  const std::string calibrate = "  [F6] calibrate";
  if (!following_ && readBack_ && line.size() + calibrate.size() <= StatusWidth) line += calibrate;
  if (line.size() > StatusWidth) line.resize(StatusWidth);
  return line;
}
