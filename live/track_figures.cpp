#include "live/track_figures.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "astro/sky.h"
#include "astro/source_catalogue.h"
#include "console/colour_roles.h"
#include "console/cp437.h"
#include "console/format.h"
#include "console/screen.h"
#include "feed/feed_moment.h"
#include "live/cells.h"
#include "live/live_clock.h"
#include "live/moment_positions.h"
#include "live/servicing_platform.h"
#include "live/station_target.h"
#include "shared/state.h"
#include "station/station_config.h"

namespace {

constexpr int kMoon = 1;
constexpr char kDegree = static_cast<char>(248);
// Row 2 right of the UTC date's field: where a feed fault is told.
constexpr int kNoticeX = 57;

FeedConfig TrackFeedConfig() {
  std::vector<std::string> reports;  // told when the settings are read at start
  return LoadFeedConfig(reports);
}

double RigFrequency() {
  std::vector<std::string> reports;
  const StationConfig cfg = LoadStationConfig(reports);
  return cfg.rig ? cfg.rigFrequency : 0;
}

// The sky table in memory has its temperatures; if not, EME1.DAT gives them.
bool SkyTableThere() {
  auto any = [] {
    for (size_t j = 1; j < state.H1.size(); ++j)
      if (state.H1[j] != 0 || state.H2[j] != 0) return true;
    return false;
  };
  if (any()) return true;
  return Read_Sky_Table() == SkyTableRead::Loaded && any();
}

// The sky temperature behind the Moon at right ascension ra; the values the
// sky routine leaves in the shared state are put back, so that a screen open
// meanwhile finds its own.
double SkyBehind(double ra) {
  auto& s = state;
  const auto mra = s.MRA;
  const auto kt = s.KT;
  const auto skt = s.SKT;
  s.MRA = ra;
  Sky_Noise_Routine1();
  const double sky = s.KT;
  s.MRA = mra;
  s.KT = kt;
  s.SKT = skt;
  return sky;
}

void Line(int row, std::string_view label, const std::string& value, std::string_view unit) {
  const int y = kFiguresY + row;
  WriteAt(kFiguresX, y, std::string(kFiguresWidth, ' '));
  WriteAt(kFiguresX, y, label, Role::TrackText);
  WriteAt(kFiguresX + static_cast<int>(label.size()), y, value, Role::Value);
  WriteAt(kFiguresX + static_cast<int>(label.size() + value.size()), y, unit, Role::TrackText);
}

void Blank(int row) { WriteAt(kFiguresX, kFiguresY + row, std::string(kFiguresWidth, ' ')); }

// A spread in its five characters: tenths while it is small (the VHF bands).
std::string Hertz(double hz) { return FmtReal(hz, 5, hz < 999.95 ? 1 : 0); }

std::string HourMinute(int minute) { return FmtZero(minute / 60, 2) + ":" + FmtZero(minute % 60, 2); }

bool SameStation(const Station& a, const Station& b) {
  return a.lat == b.lat && a.lon == b.lon && a.height == b.height;
}

bool SameTarget(const TrackTarget& a, const TrackTarget& b) {
  return a.source == b.source && SameStation(a.home, b.home) && a.dx.has_value() == b.dx.has_value() &&
         (!a.dx || SameStation(*a.dx, *b.dx)) && a.band == b.band;
}

}  // namespace

TrackFigures::TrackFigures()
    : feed_(TrackFeedConfig(), [this](const std::string& r) { Told(r); }),
      rigHz_(RigFrequency()),
      skyKnown_(SkyTableThere()) {}

void TrackFigures::Told(const std::string& report) {
  // The whole text is in the manual's words; the screen has room for a hint.
  notice_ = report.rfind("feed_file", 0) == 0 ? "Feed: file not written" : "Feed: UDP not sent";
  WriteAt(kNoticeX, 2, notice_, Role::Warning);
}

const std::optional<WindowAhead>& TrackFigures::WindowAt(const TrackTarget& target, const UtcMoment& t) {
  if (!target.dx) {
    window_.reset();
    return window_;
  }
  if (away_) return window_;
  const DayMinute m = MinuteOf(t);
  const WindowKey key{m.dn, m.minute, target.home, *target.dx, CurrentPlannerSettings().minElDeg, Ephemeris().Kind()};
  const bool same = windowKey_ && key.dn == windowKey_->dn && key.minute == windowKey_->minute &&
                    SameStation(key.home, windowKey_->home) && SameStation(key.dx, windowKey_->dx) &&
                    key.minEl == windowKey_->minEl && key.kind == windowKey_->kind;
  if (!same) {
    windowKey_ = key;
    window_ = FindWindowAhead(m.dn, m.minute, CurrentPlannerSettings());
  }
  return window_;
}

const TrackFigures::Moment& TrackFigures::At(const TrackTarget& target, const ClockReading& utc) {
  const int64_t second = ReadingSeconds(utc);
  // The same second for the same target and stations needs nothing new.
  if (moment_ && moment_->second == second && SameTarget(moment_->target, target)) return *moment_;
  Moment m;
  m.second = second;
  m.target = target;
  const UtcMoment t = MomentOfReading(utc);
  if (target.source == kMoon) {
    const Station* dx = target.dx ? &*target.dx : nullptr;
    m.view = Ephemeris().Moon(t, target.home, dx, target.band);
    m.az = m.view.home.azimuth;
    m.el = m.view.home.elevation;
    const std::optional<double> sky = skyKnown_ ? std::optional(SkyBehind(m.view.place.ra)) : std::nullopt;
    m.outlook = OutlookAt(t, m.view, target.home, dx, target.band, sky);
    m.window = WindowAt(target, t);
  } else if (const auto s = TargetSnapshot(target, utc, 0)) {
    constexpr double kRad = std::numbers::pi / 180;
    m.az = s->az * kRad;
    m.el = s->el * kRad;
  }
  moment_ = m;
  return *moment_;
}

void TrackFigures::DrawPanel(const Moment& m) {
  if (m.target.source != kMoon) {
    for (int r = 0; r < kFiguresRows; ++r) Blank(r);
    return;
  }
  const EchoFigures& e = m.outlook.echo;
  Line(0, "Spread   ", Hertz(e.spreadHz), " Hz");
  Line(2, "Delay    ", FmtReal(e.delayS, 5, 3), " s");
  if (m.outlook.degradationDb) {
    Line(4, "Degrade  ", FmtReal(*m.outlook.degradationDb, 5, 1), " dB");
  } else {
    Line(4, "Degrade  ", "  ---", " dB");
  }
  Line(5, "Sun      ", FmtReal(m.outlook.sunSeparationDeg, 5, 1), std::string(1, kDegree));
  if (!m.target.dx) {
    for (int r : {1, 3, 6, 7}) Blank(r);
    return;
  }
  Line(1, "DX Spread", Hertz(e.dxSpreadHz), " Hz");
  Line(3, "DX Delay ", FmtReal(e.dxDelayS, 5, 3), " s");
  const WindowAhead w = m.window.value_or(WindowAhead{});
  switch (w.kind) {
    case WindowAhead::Kind::None:
      Line(6, "No window in 48 h", "", "");
      Blank(7);
      break;
    case WindowAhead::Kind::Now:
      Line(6, "Window ends ", w.endKnown ? HourMinute(w.end.minute) : "--:--", "");
      if (w.endKnown) {
        Line(7, "", FmtReal(w.minutesLeft, 4, 0), " min left");
      } else {
        Line(7, "over 48 h left", "", "");
      }
      break;
    case WindowAhead::Kind::Next:
      Line(6, "Next window ", HourMinute(w.start.minute), "");
      if (w.endKnown) {
        Line(7, "", FmtReal(w.lengthMinutes, 4, 0), " min long");
      } else {
        Line(7, "over 48 h long", "", "");
      }
      break;
  }
}

void TrackFigures::Show(const ClockReading& utc) {
  DrawPanel(At(CurrentTrackTarget(), utc));
  if (!notice_.empty()) WriteAt(kNoticeX, 2, notice_, Role::Warning);
}

void TrackFigures::FeedStep(const ClockReading& utc, bool following) {
  FeedAt(CurrentTrackTarget(), utc, following);
}

void TrackFigures::FeedAt(const TrackTarget& target, const ClockReading& utc, bool following) {
  const int64_t second = ReadingSeconds(utc);
  if (!feed_.Due(second)) return;
  const Moment& m = At(target, utc);
  FeedMoment f;
  f.utc = IsoUtcText(utc.year, utc.month, utc.day, utc.hour, utc.minute, utc.second);
  if (const SourceEntry* e = SourceByNumber(target.source)) f.target = Cp437ToUtf8(e->name);
  f.az = m.az;
  f.el = m.el;
  if (target.source == kMoon) {
    f.outlook = &m.outlook;
    f.echoDopplerHz = m.view.echoDoppler;
    f.dxDopplerHz = m.view.dxDoppler;
    f.dxAz = m.view.dx.azimuth;
    f.dxEl = m.view.dx.elevation;
  }
  f.haveDx = target.dx.has_value();
  f.band = target.band;
  f.frequencyHz = rigHz_ > 0 ? rigHz_ : std::fabs(target.band);
  f.following = following;
  feed_.Publish(second, FeedFiguresOf(f));
}

void TrackFigures::WhileAway(const std::function<void()>& screen, const std::function<bool()>& following) {
  if (!feed_.Active()) {
    screen();
    return;
  }
  // The feed goes on for the target and stations the track had.
  const TrackTarget target = CurrentTrackTarget();
  struct Away {
    bool& flag;
    explicit Away(bool& f) : flag(f) { flag = true; }
    ~Away() { flag = false; }
  } away(away_);
  const ServicedWaits serviced([&] { FeedAt(target, LiveUtcNow(), following()); });
  screen();
}
