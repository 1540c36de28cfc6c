#pragma once
// Drives the antenna rotator and the radio from the track screen (or the
// command line's follow) through the hamlib daemons, and says in one status
// line what it sent and heard. Every rule reads the program's clock only,
// the one in the snapshots it is given.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "station/azimuth_turns.h"
#include "station/follow.h"
#include "station/hamlib_link.h"
#include "station/pass_outlook.h"
#include "station/read_back.h"
#include "station/rotator_aim.h"
#include "station/station_config.h"

// What the control did, for a log: a command a daemon took, a link that
// started or stopped answering, a notice for the operator, or where the
// rotator says it points (once a minute).
struct StationEvent {
  enum class Kind { Sent, Up, Down, Notice, Heard };
  Kind kind;
  std::string device;  // "ROT" or "RIG"
  std::string text;    // the command; the daemon's address; why the link is down; the notice; "at AZ EL"
};

class StationControl {
 public:
  explicit StationControl(StationConfig cfg, LinkTiming timing = {});

  // A rotator or a rig is configured; otherwise the track screen shows nothing of this.
  bool Configured() const { return rot_ || rig_; }
  bool Following() const { return following_; }
  // Following off parks the antenna when there is a park position.
  void ToggleFollow();

  // Called on every pass of the track screen; never waits. `ahead` tells
  // where the target will stand later, for the rotator's turn, its park and
  // its wait at the rise, and the radio's mid-period frequency.
  void Update(const TrackSnapshot& now, const TargetAhead& ahead = {});

  // A command or a read waits for its answer.
  bool AnswerDue() const { return (rot_ && rot_->link->InFlight()) || (rig_ && rig_->link->InFlight()); }

  // The target is another one (source or station): what was planned for the
  // old one goes.
  void TargetChanged();

  // Stops following and parks the antenna; false without a rotator and a
  // park position. Update on until Parked().
  bool ParkNow();
  // The park command went through since following stopped.
  bool Parked() const { return parked_; }

  // Takes the rotator's offsets from the read-back with the antenna peaked
  // on the target by hand (following off): afterwards the read-back reads
  // the target's position now. Empty when taken; otherwise why not (also on
  // the status line).
  std::string Calibrate(const TrackSnapshot& target);
  const StationConfig& Config() const { return cfg_; }

  // A notice of the rotator for the status line and the log.
  void Say(const std::string& text);

  // Told of every event from now on.
  void SetEventSink(std::function<void(const StationEvent&)> sink) { sink_ = std::move(sink); }

  // "ROT 123.4 45.6 at 121.9 45.1  RIG 144120035 +35Hz ok  [F5] stop" (the
  // command and the rotator's read-back, both in true degrees, and the
  // receive frequency with the Doppler correction it carries), or for a few
  // seconds after one the latest notice, at most StatusWidth characters.
  std::string StatusLine() const;
  static constexpr size_t StatusWidth = 58;
  // The status line warns: the rotator does not follow its commands.
  bool Warning() const;

  // While following, a daemon told nothing for this long (program clock) is
  // asked for its position or frequency, so that a lost link shows although
  // nothing needs sending.
  static constexpr int64_t IdleReadMicros = 10000000;
  // How long a notice stands on the status line.
  static constexpr int64_t NoticeMicros = 10000000;
  // The rotator is asked for its position at most this often, and its
  // answer is written to the log this often; the radio's frequency is read
  // back this often.
  static constexpr int64_t ReadBackMicros = 1000000;
  static constexpr int64_t LogReadBackMicros = 60000000;
  static constexpr int64_t RigReadBackMicros = 60000000;
  // A radio found further than this from what it was given was retuned by hand.
  static constexpr int64_t TuningStepHz = 10;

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
    std::optional<int64_t> lastReadAt;  // program clock of the last read sent
    std::vector<std::string> heard;     // the answer to the last read
  };
  void UpdateRotator(const TrackSnapshot& now, const TargetAhead& ahead);
  void UpdateRig(const TrackSnapshot& now, const TargetAhead& ahead);
  void RotatorAnswered(const LinkReply& reply, const TrackSnapshot& now);
  void HeardPosition(const Pointing& raw, const TrackSnapshot& now);
  void HeardFrequency(const TrackSnapshot& now);
  void Plan(const TrackSnapshot& now, const TargetAhead& ahead);
  Pointing CommandFor(const RotatorAim& aim, const TrackSnapshot& now);
  std::optional<double> AntennaAzimuth() const;
  // A read may go now: its answer is due before the next command can be.
  bool ReadFits(const Device& d, int64_t nowMicros, int64_t nextCommandAt) const;
  std::string RotatorText(bool withCommand) const;
  std::string ShownPosition(const Pointing& raw) const;  // "123.4 45.6", offsets taken off
  // Notes the daemon's answer: the status text, and the events of a sink.
  // A quiet answer is not logged as a command sent.
  void Answered(Device& d, const LinkReply& reply, bool quiet = false);
  bool Send(Device& d, const std::string& command, int answerLines, const TrackSnapshot& now);
  void ReadIfIdle(Device& d, const TrackSnapshot& now);
  void Notify(const Device& d, const std::string& text);
  void Event(StationEvent::Kind kind, const Device& d, const std::string& text);

  StationConfig cfg_;
  int64_t answerWindowMicros_;  // the links' answer time-out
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

  // The rotator's plans and its own word.
  RotatorMode mode_ = RotatorMode::Off;
  bool modeSaid_ = true;  // the mode's notice was given (or it has none)
  bool parked_ = false;
  std::optional<PassOutlook> outlook_;
  int64_t outlookAt_ = 0;
  TurnKeeper turns_;
  std::optional<int64_t> turnTriedAt_;
  bool replan_ = false;
  bool noReadBack_ = false;  // the rotator cannot report its position
  bool keepingAlive_ = false;  // the command out is the last position again
  std::optional<Pointing> readBack_;  // as the rotator says it, offsets in
  int64_t readBackAt_ = 0;
  std::optional<int64_t> readBackLoggedAt_;
  StallWatch stall_;
  bool rigNoReadBack_ = false;  // the radio cannot tell its frequency
  // The radio: the middle of the transmit period it is set for.
  std::optional<std::pair<int64_t, std::optional<TrackSnapshot>>> middle_;
};

// Numbers for the daemons, with a decimal point whatever the locale says.
std::string FormatDegrees(double v);
