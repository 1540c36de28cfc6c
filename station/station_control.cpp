#include "station/station_control.h"

#include <charconv>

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
}  // namespace

StationControl::StationControl(StationConfig cfg, LinkTiming timing) : cfg_(std::move(cfg)) {
  if (cfg_.rotator)
    rot_ = Device{"ROT", std::make_unique<HamlibLink>(*cfg_.rotator, timing), AddressText(*cfg_.rotator), "", "...", {}};
  if (cfg_.rig)
    rig_ = Device{"RIG", std::make_unique<HamlibLink>(*cfg_.rig, timing), AddressText(*cfg_.rig), "", "...", {}};
}

void StationControl::Answered(Device& d, const LinkReply& reply) {
  d.answer = reply.ok ? "ok" : reply.error;
  const bool changed = d.up != reply.ok;
  d.up = reply.ok;
  if (!sink_) return;
  using Kind = StationEvent::Kind;
  if (changed) sink_({reply.ok ? Kind::Up : Kind::Down, d.name, reply.ok ? d.address : reply.error});
  if (reply.ok) sink_({Kind::Sent, d.name, reply.command});
}

void StationControl::ToggleFollow() {
  following_ = !following_;
  // Following again starts afresh: the antenna and the radio may have been moved by hand.
  rotFollow_.Forget();
  rigFollow_.Forget();
}

void StationControl::UpdateRotator(const TrackSnapshot& now) {
  Device& d = *rot_;
  if (auto reply = d.link->Poll()) {
    Answered(d, *reply);
    if (reply->ok && rotPending_) rotFollow_.Sent(*rotPending_, now.clockMicros);
    rotPending_.reset();
  }
  if (!following_ || !d.link->Ready()) return;
  if (const auto p = rotFollow_.Next(cfg_, now)) {
    const std::string az = FormatDegrees(p->az), el = FormatDegrees(p->el);
    if (d.link->Send("P " + az + " " + el, 0)) {
      rotPending_ = p;
      d.shown = az + " " + el;
      d.answer = "...";
    }
  }
}

void StationControl::UpdateRig(const TrackSnapshot& now) {
  Device& d = *rig_;
  if (auto reply = d.link->Poll()) {
    Answered(d, *reply);
    if (reply->ok) rigFollow_.Sent(rigPending_, now);
    rigPending_.clear();
  }
  if (following_ && d.link->Ready()) {
    const auto commands = rigFollow_.Next(cfg_, now);
    if (!commands.empty() && d.link->Send(commands.front(), 0)) {
      rigPending_ = commands.front();
      if (commands.front().rfind("F ", 0) == 0) d.shown = commands.front().substr(2);
      d.answer = "...";
    }
  }
  rigFollow_.Observe(cfg_, now);
}

void StationControl::Update(const TrackSnapshot& now) {
  if (rot_) UpdateRotator(now);
  if (rig_) UpdateRig(now);
}

std::string StationControl::StatusLine() const {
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
  if (Configured()) line += following_ ? "  [F5] stop" : "  [F5] follow";
  if (line.size() > StatusWidth) line.resize(StatusWidth);
  return line;
}
