#include "station/station_control.h"

#include <charconv>
#include <cmath>

std::string FormatDegrees(double v) {
  char buf[32];
  const auto [end, err] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 1);
  return err == std::errc() ? std::string(buf, end) : "0.0";
}

namespace {
std::string AddressText(const Endpoint& e) {
  const bool v6 = e.host.find(':') != std::string::npos;
  return (v6 ? "[" + e.host + "]" : e.host) + ":" + std::to_string(e.port);
}

// "+20569Hz": how far the receive frequency stands from the sked frequency.
std::string CorrectionText(int64_t hz) { return (hz < 0 ? "" : "+") + std::to_string(hz) + "Hz"; }

bool IsReceiveFrequency(const std::string& command) { return command.rfind("F ", 0) == 0; }
}  // namespace

StationControl::Device::Device(const char* name, const Endpoint& at, LinkTiming timing, std::string read,
                               int readLines)
    : name(name),
      link(std::make_unique<HamlibLink>(at, timing)),
      address(AddressText(at)),
      read(std::move(read)),
      readLines(readLines) {}

StationControl::StationControl(StationConfig cfg, LinkTiming timing) : cfg_(std::move(cfg)) {
  if (cfg_.rotator) rot_.emplace("ROT", *cfg_.rotator, timing, "p", 2);
  if (cfg_.rig) rig_.emplace("RIG", *cfg_.rig, timing, "f", 1);
}

void StationControl::Answered(Device& d, const LinkReply& reply) {
  const bool read = reply.command == d.read;
  if (reply.ok && read) d.heard = reply.lines;
  d.answer = reply.ok ? "ok" : reply.error;
  const bool changed = d.up != reply.ok;
  d.up = reply.ok;
  if (!reply.ok && d.answered) d.restoring = true;
  if (reply.ok) d.answered = true;
  if (!sink_) return;
  using Kind = StationEvent::Kind;
  if (changed) sink_({reply.ok ? Kind::Up : Kind::Down, d.name, reply.ok ? d.address : reply.error});
  if (reply.ok && !read) sink_({Kind::Sent, d.name, reply.command});
}

bool StationControl::Send(Device& d, const std::string& command, int answerLines, const TrackSnapshot& now) {
  if (!d.link->Send(command, answerLines)) return false;
  d.lastWordAt = now.clockMicros;
  return true;
}

void StationControl::ReadIfIdle(Device& d, const TrackSnapshot& now) {
  const bool due = !d.lastWordAt || now.clockMicros - *d.lastWordAt >= IdleReadMicros ||
                   now.clockMicros < *d.lastWordAt;  // the clock was set back
  if (due) Send(d, d.read, d.readLines, now);
}

void StationControl::Notify(const Device& d, const std::string& text) {
  notice_ = Notice{std::string(d.name) + " " + text, clock_};
  if (sink_) sink_({StationEvent::Kind::Notice, d.name, text});
}

void StationControl::ToggleFollow() {
  following_ = !following_;
  // Following again starts afresh: the antenna and the radio may have been moved by hand.
  rotFollow_.Forget();
  rigFollow_.Forget();
}

// After any failure nothing is known of what the daemon holds (a command
// without an answer may or may not have been carried out, a restarted daemon
// holds nothing): the followers forget, and everything goes again.
void StationControl::UpdateRotator(const TrackSnapshot& now) {
  Device& d = *rot_;
  if (auto reply = d.link->Poll()) {
    Answered(d, *reply);
    if (!reply->ok) {
      rotFollow_.Forget();
    } else if (rotPending_) {
      rotFollow_.Sent(*rotPending_, now.clockMicros);
    }
    rotPending_.reset();
  }
  if (!following_ || !d.link->Ready()) return;
  if (const auto p = rotFollow_.Next(cfg_, now)) {
    const std::string az = FormatDegrees(p->az), el = FormatDegrees(p->el);
    if (Send(d, "P " + az + " " + el, 0, now)) {
      rotPending_ = p;
      d.shown = az + " " + el;
      d.answer = "...";
    }
    return;
  }
  if (d.restoring && rotFollow_.Last()) {
    d.restoring = false;
    Notify(d, "restored: P " + FormatDegrees(rotFollow_.Last()->az) + " " + FormatDegrees(rotFollow_.Last()->el));
  }
  ReadIfIdle(d, now);
}

void StationControl::UpdateRig(const TrackSnapshot& now) {
  Device& d = *rig_;
  if (auto reply = d.link->Poll()) {
    Answered(d, *reply);
    if (!reply->ok) {
      rigFollow_.Forget();
    } else if (reply->command != d.read) {
      rigFollow_.Sent(reply->command, now);
    }
  }
  if (following_ && d.link->Ready()) {
    const auto commands = rigFollow_.Next(cfg_, now);
    if (!commands.empty()) {
      const std::string& command = commands.front();
      if (Send(d, command, 0, now)) {
        if (IsReceiveFrequency(command)) {
          d.shown = command.substr(2);
          if (cfg_.doppler != DopplerMode::Off)
            d.shown += " " + CorrectionText(std::stoll(d.shown) - std::llround(cfg_.rigFrequency));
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
      ReadIfIdle(d, now);
    }
  }
  rigFollow_.Observe(cfg_, now);
}

void StationControl::Update(const TrackSnapshot& now) {
  clock_ = now.clockMicros;
  if (!started_) {
    started_ = true;
    if (rig_ && ClassicDopplerAboveTwoGHz(cfg_)) Notify(*rig_, "above 2 GHz: classic Doppler, set ephemeris = precise");
  }
  if (rot_) UpdateRotator(now);
  if (rig_) UpdateRig(now);
}

std::string StationControl::StatusLine() const {
  if (notice_ && clock_ >= notice_->at && clock_ - notice_->at < NoticeMicros) {
    std::string line = notice_->text;
    if (line.size() > StatusWidth) line.resize(StatusWidth);
    return line;
  }
  std::string line;
  auto add = [&](const char* name, const std::optional<Device>& d) {
    if (!d) return;
    if (!line.empty()) line += "  ";
    line += name;
    if (!following_) {
      line += " off";
      return;
    }
    const bool working = d->answer == "ok" || d->answer == "...";
    if (working && !d->shown.empty()) line += " " + d->shown;
    line += " " + d->answer;
  };
  add("ROT", rot_);
  add("RIG", rig_);
  // The key's hint only where it fits whole.
  const std::string hint = following_ ? "  [F5] stop" : "  [F5] follow";
  if (Configured() && line.size() + hint.size() <= StatusWidth) line += hint;
  if (line.size() > StatusWidth) line.resize(StatusWidth);
  return line;
}
