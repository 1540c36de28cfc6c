#pragma once
// The track screen's live figures: a panel right of the large clock (rows 3
// to 10, columns 64 to 80, cells the screen leaves free) with the echo's
// spread and delay for the home station and the path to the DX station, the
// degradation, the Sun's distance from the Moon and the common window now or
// next; and the feed for other programs, once a second, also while a screen
// opened from the track waits for the operator.
#include <functional>
#include <optional>
#include <string>

#include "astro/moment.h"
#include "feed/feed.h"
#include "live/station_target.h"
#include "planner/moment_outlook.h"

// Where the panel stands.
inline constexpr int kFiguresX = 64;
inline constexpr int kFiguresY = 3;
inline constexpr int kFiguresWidth = 17;
inline constexpr int kFiguresRows = 8;

class TrackFigures {
 public:
  // The feed's settings from SELVCORE.CFG, the radio's frequency when one is
  // set, and the sky table for the degradation (read when none is in memory).
  TrackFigures();

  // After a calculation of the track: the panel for the moment.
  void Show(const ClockReading& utc);
  // Every pass: the feed's figures of this second, once.
  void FeedStep(const ClockReading& utc, bool following);
  // Runs a screen opened from the track with the feed going on meanwhile.
  void WhileAway(const std::function<void()>& screen, const std::function<bool()>& following);

 private:
  // What a second's figures need, worked out once for that second and target.
  struct Moment {
    int64_t second = 0;
    TrackTarget target;
    double az = 0, el = 0;  // the home station's target, radians
    MoonView view;          // the Moon only
    MomentOutlook outlook;
    std::optional<WindowAhead> window;  // with a DX station
  };
  // The figures at a UTC reading for the target. The shared state is left
  // as it was: a screen opened from the track may be using it.
  const Moment& At(const TrackTarget& target, const ClockReading& utc);
  // The window, worked out again by the planner's sweep (of the stations in
  // the shared state) when the minute or the stations change; while another
  // screen is open, the last one found.
  const std::optional<WindowAhead>& WindowAt(const TrackTarget& target, const UtcMoment& t);
  void FeedAt(const TrackTarget& target, const ClockReading& utc, bool following);
  void DrawPanel(const Moment& m);
  void Told(const std::string& report);

  Feed feed_;
  double rigHz_ = 0;  // the radio's frequency, 0 without a radio
  bool skyKnown_ = false;
  std::optional<Moment> moment_;
  struct WindowKey {
    double dn = -1;
    int minute = -1;
    Station home, dx;
    double minEl = 0;
    EphemerisKind kind = EphemerisKind::Classic;
  };
  std::optional<WindowKey> windowKey_;
  std::optional<WindowAhead> window_;
  bool away_ = false;
  std::string notice_;  // the last feed fault, shown until the track is built again
};
