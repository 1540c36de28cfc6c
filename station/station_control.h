#pragma once
// Drives the antenna rotator and the radio from the track screen through the
// hamlib daemons, and says in one status line what it sent and heard.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "station/follow.h"
#include "station/hamlib_link.h"
#include "station/station_config.h"

// What the control did, for a log: a command a daemon took, or a link
// that started or stopped answering.
struct StationEvent {
  enum class Kind { Sent, Up, Down };
  Kind kind;
  std::string device;  // "ROT" or "RIG"
  std::string text;    // the command; the daemon's address; why the link is down
};

class StationControl {
 public:
  explicit StationControl(StationConfig cfg, LinkTiming timing = {});

  // A rotator or a rig is configured; otherwise the track screen shows nothing of this.
  bool Configured() const { return rot_ || rig_; }
  bool Following() const { return following_; }
  void ToggleFollow();

  // Called on every pass of the track screen; never waits.
  void Update(const TrackSnapshot& now);

  // Told of every event from now on.
  void SetEventSink(std::function<void(const StationEvent&)> sink) { sink_ = std::move(sink); }

  // "ROT 123.4 45.6 ok  RIG 144120035 ok", at most StatusWidth characters.
  std::string StatusLine() const;
  static constexpr size_t StatusWidth = 58;

 private:
  struct Device {
    const char* name;
    std::unique_ptr<HamlibLink> link;
    std::string address;
    std::string shown;   // what was sent last, as shown
    std::string answer;  // "ok", "..." or the failure
    std::optional<bool> up;  // the link answered last time; unknown before the first answer
  };
  void UpdateRotator(const TrackSnapshot& now);
  void UpdateRig(const TrackSnapshot& now);
  // Notes the daemon's answer: the status text, and the events of a sink.
  void Answered(Device& d, const LinkReply& reply);

  StationConfig cfg_;
  bool following_ = true;
  std::optional<Device> rot_, rig_;
  RotatorFollower rotFollow_;
  RigFollower rigFollow_;
  std::optional<Pointing> rotPending_;
  std::string rigPending_;
  std::function<void(const StationEvent&)> sink_;
};

// Numbers for the daemons, with a decimal point whatever the locale says.
std::string FormatDegrees(double v);
