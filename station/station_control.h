#pragma once
// Drives the antenna rotator and the radio from the track screen through the
// hamlib daemons, and says in one status line what it sent and heard.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "station/follow.h"
#include "station/hamlib_link.h"
#include "station/station_config.h"

// What the control did, for a log: a command a daemon took, a link that
// started or stopped answering, or a notice for the operator.
struct StationEvent {
  enum class Kind { Sent, Up, Down, Notice };
  Kind kind;
  std::string device;  // "ROT" or "RIG"
  std::string text;    // the command; the daemon's address; why the link is down; the notice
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

  // "ROT 123.4 45.6 ok  RIG 144120035 +35Hz ok  [F5] stop" (the receive
  // frequency with the Doppler correction it carries), or for a few seconds
  // after one the latest notice, at most StatusWidth characters.
  std::string StatusLine() const;
  static constexpr size_t StatusWidth = 58;

  // While following, a daemon told nothing for this long (program clock) is
  // asked for its position or frequency, so that a lost link shows although
  // nothing needs sending.
  static constexpr int64_t IdleReadMicros = 10000000;
  // How long a notice stands on the status line.
  static constexpr int64_t NoticeMicros = 10000000;

 private:
  struct Device {
    Device(const char* name, const Endpoint& at, LinkTiming timing, std::string read, int readLines);
    const char* name;
    std::unique_ptr<HamlibLink> link;
    std::string address;
    std::string read;  // the query that costs the daemon nothing: "p" or "f"
    int readLines;
    std::string shown;       // what was sent last, as shown
    std::string answer = "...";  // "ok", "..." or the failure
    std::optional<bool> up;  // the link answered last time; unknown before the first answer
    bool answered = false;   // it has answered at some time
    // Lost after it had answered: the daemon may have restarted and kept
    // nothing, so everything is sent again, and then said.
    bool restoring = false;
    std::optional<int64_t> lastWordAt;  // program clock of the last command or read sent
    std::vector<std::string> heard;     // the answer to the last read
  };
  void UpdateRotator(const TrackSnapshot& now);
  void UpdateRig(const TrackSnapshot& now);
  // Notes the daemon's answer: the status text, and the events of a sink.
  void Answered(Device& d, const LinkReply& reply);
  bool Send(Device& d, const std::string& command, int answerLines, const TrackSnapshot& now);
  void ReadIfIdle(Device& d, const TrackSnapshot& now);
  void Notify(const Device& d, const std::string& text);

  StationConfig cfg_;
  bool following_ = true;
  std::optional<Device> rot_, rig_;
  RotatorFollower rotFollow_;
  RigFollower rigFollow_;
  std::optional<Pointing> rotPending_;
  std::function<void(const StationEvent&)> sink_;
  int64_t clock_ = 0;  // the program's clock at the last update
  bool started_ = false;
  struct Notice {
    std::string text;
    int64_t at = 0;
  };
  std::optional<Notice> notice_;
};

// Numbers for the daemons, with a decimal point whatever the locale says.
std::string FormatDegrees(double v);
