// follow: the rotator and the radio driven as the track screen drives them,
// without a screen, on the program's clock, until SIGINT or SIGTERM. One line
// on standard output for each command a daemon took, each link change and
// each notice; with --feed the feed's JSON object of each second there
// instead, and those lines on standard error. The feed's file and datagrams
// (feed_file, feed_udp) go out once a second as from the track screen.
// With --speed the clock runs faster from --at, for a dry run.
#include <signal.h>

#include <cmath>
#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "astro/angles.h"
#include "astro/source_catalogue.h"
#include "cli/commands.h"
#include "cli/follow_clock.h"
#include "cli/common_options.h"
#include "cli/moon_figures.h"
#include "cli/number_text.h"
#include "cli/output.h"
#include "cli/working_files.h"
#include "console/cp437.h"
#include "feed/feed.h"
#include "feed/feed_moment.h"
#include "horizon/horizon_settings.h"
#include "horizon/operator_sky.h"
#include "live/periods.h"
#include "live/station_target.h"
#include "shared/state.h"
#include "station/station_config.h"
#include "station/station_control.h"

namespace {

volatile std::sig_atomic_t stopRequested = 0;

void RequestStop(int) { stopRequested = 1; }

void CatchStopSignals() {
  struct sigaction sa {};
  sa.sa_handler = RequestStop;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = 0;  // a wait in progress ends at once
  ::sigaction(SIGINT, &sa, nullptr);
  ::sigaction(SIGTERM, &sa, nullptr);
}

const char* KindText(StationEvent::Kind k) {
  switch (k) {
    case StationEvent::Kind::Up:
      return "link up ";
    case StationEvent::Kind::Down:
      return "link down: ";
    case StationEvent::Kind::Sent:
    case StationEvent::Kind::Notice:
    case StationEvent::Kind::Heard:
      break;
  }
  return "";
}

// Event lines go to standard output, or with the feed there to standard error.
bool eventsToStderr = false;

void Say(int64_t micros, const std::string& what) {
  const std::string line = IsoUtc(MomentOfMicros(micros)) + " " + what;
  if (eventsToStderr) {
    std::fprintf(stderr, "%s\n", line.c_str());
    return;
  }
  Output& out = StandardOutput();
  out.Line(line);
  out.Flush();  // a log read as it comes
}

// The same target at any moment of the program's clock, for what the
// station control looks ahead at; the program's clock keeps UTC here.
TargetAhead AheadOf(int source, bool haveDx) {
  TrackTarget target = CurrentTrackTarget();
  target.source = source;
  target.dx.reset();
  if (haveDx) target.dx = DX_Station();
  return [target](int64_t micros) {
    const UtcDateTime utc = MomentOfMicros(micros);
    const ClockReading reading{utc.date.year, utc.date.month, utc.date.day, utc.hour, utc.minute, utc.second};
    return TargetSnapshot(target, reading, micros);
  };
}

// The target now, as the track screen hands it to the station control.
TrackSnapshot Snapshot(const TargetFigures& f, const UtcDateTime& utc, int64_t micros) {
  const auto& s = state;
  const bool haveDx = f.haveDx;
  TrackSnapshot t;
  t.clockMicros = micros;
  t.az = FNA(f.az);
  t.el = FNA(f.el);
  t.moon = f.moon;
  const int sequence = Announce(s.Tx, PeriodPhase(s.Period, utc.minute, utc.second)).sequenceAfter;
  t.transmitting = sequence == 2;
  t.receiving = sequence == 1;
  t.haveDx = haveDx;
  // The figures come at the band; the radio is corrected at its own frequency.
  t.ownShift = ShiftPerHertz(f.echoHz, s.BAND);
  t.dxShift = ShiftPerHertz(f.dxHz, s.BAND);
  const ClockReading reading{utc.date.year, utc.date.month, utc.date.day, utc.hour, utc.minute, utc.second};
  SetTransmitWindow(t, s.Period, s.Tx, reading);
  return t;
}

// The feed's figures of the second from the same figures.
FeedFigures FeedOf(int source, const TargetFigures& f, const UtcDateTime& utc, double frequencyHz, bool following) {
  FeedMoment m;
  m.utc = IsoUtc(utc);
  m.target = Cp437ToUtf8(SourceByNumber(source)->name);
  m.az = f.az;
  m.el = f.el;
  if (f.moon && f.outlook) {
    m.outlook = &*f.outlook;
    m.echoDopplerHz = f.echoHz;
    m.dxDopplerHz = f.dxHz;
    m.haveDx = f.haveDx;
    m.dxAz = f.dxAz;
    m.dxEl = f.dxEl;
  }
  m.band = state.BAND;
  m.frequencyHz = frequencyHz;
  m.following = following;
  return FeedFiguresOf(m);
}

// How long a park on the way out may take before the program ends anyway.
constexpr int64_t kParkPatienceMillis = 30000;

// --speed: how many times faster than real time the program's clock runs.
Outcome ReadSpeed(const Invocation& inv, int& speed) {
  speed = 1;
  const std::string* v = inv.Value("speed");
  if (!v) return std::nullopt;
  const auto n = ParseWhole(*v);
  if (!n || *n < 1 || *n > FollowClock::MaxSpeed)
    return UsageFailure("--speed " + *v + ": must be a whole number, 1 to " + std::to_string(FollowClock::MaxSpeed));
  speed = static_cast<int>(*n);
  return std::nullopt;
}

}  // namespace

Outcome RunFollow(const Invocation& inv) {
  if (auto f = PrepareCalculation(inv)) return f;
  std::vector<NamedStation> dx;
  int source = 1;
  if (auto f = ReadDxStations(inv, dx)) return f;
  if (auto f = ReadTarget(inv, source)) return f;
  std::optional<int64_t> start;
  if (inv.Has("at")) {
    UtcDateTime at;
    if (auto f = ReadMoment(inv, at)) return f;
    start = MicrosOf(at);
  }
  int speed = 1;
  if (auto f = ReadSpeed(inv, speed)) return f;
  if (!dx.empty()) UseAsDX(dx.front());
  const bool feedOut = inv.Has("feed");
  eventsToStderr = feedOut;
  std::vector<std::string> reports;
  StationConfig cfg = LoadStationConfig(reports);
  // The operator's sky is read here, and what is wrong with it told with the rest.
  cfg.sky = MakeOperatorSky(LoadHorizonSettings(reports), reports);
  const FeedConfig feedCfg = LoadFeedConfig(reports);
  for (const std::string& r : reports) std::fprintf(stderr, "selvcore: %s\n", r.c_str());
  if (!cfg.rotator && !cfg.rig && !feedOut && !feedCfg.Any())
    return FileFailure(
        "SELVCORE.CFG names no rotator and no rig (rotator = HOST:PORT, rig = HOST:PORT) and no feed (feed_file = "
        "FILE, feed_udp = HOST:PORT, or --feed)");
  // The degradation needs the sky table; without it the feed leaves it out.
  const bool feeding = feedOut || feedCfg.Any();
  if (feeding && source == 1 && LoadSkyTable()) std::fprintf(stderr, "selvcore: no EME1.DAT: no degradation\n");
  const double frequencyHz = cfg.rig ? cfg.rigFrequency : std::fabs(state.BAND);

  const bool parkAtEnd = inv.Has("park");
  if (parkAtEnd && !(cfg.rotator && cfg.park))
    std::fprintf(stderr, "selvcore: --park needs a rotator and rotator_park = AZ EL in SELVCORE.CFG\n");

  CatchStopSignals();
  // A step of a dry run waits for an answer as long as a link would.
  const LinkTiming timing;
  FollowClock clock(start, speed, int64_t{timing.connectTimeoutMs + timing.replyTimeoutMs} * 1000);
  {
    StationControl control(cfg);
    control.SetEventSink(
        [&](const StationEvent& e) { Say(clock.Now(), e.device + " " + KindText(e.kind) + e.text); });
    const TargetAhead ahead = AheadOf(source, !dx.empty());
    Feed feed(feedCfg, [](const std::string& r) { std::fprintf(stderr, "selvcore: %s\n", r.c_str()); });
    int64_t second = -1;
    TrackSnapshot now;
    auto pass = [&] {
      const int64_t micros = clock.Now();
      // The position changes by the second; the links are served every pass.
      if (micros / 1000000 != second) {
        second = micros / 1000000;
        const UtcDateTime utc = MomentOfMicros(micros);
        const TargetFigures f = TargetAt(source, utc, !dx.empty(), feeding);
        now = Snapshot(f, utc, micros);
        // Up by the tables' own rule, from the Earth's centre.
        if (const auto then = ahead(micros)) now.up = then->up;
        if (feeding) {
          const FeedFigures figures = FeedOf(source, f, utc, frequencyHz, control.Configured() && control.Following());
          feed.Publish(second, figures);
          if (feedOut) {
            StandardOutput().Write(FeedJson(figures));
            StandardOutput().Flush();
          }
        }
      }
      now.clockMicros = micros;
      control.Update(now, ahead);
      clock.Wait(control.AnswerDue());
    };
    while (!stopRequested && !StandardOutput().Closed()) pass();
    // Asked to park on the way out: the antenna is sent to rest first.
    if (parkAtEnd && control.ParkNow()) {
      const int64_t until = SteadyMillis() + kParkPatienceMillis;
      while (!control.Parked() && SteadyMillis() < until && !StandardOutput().Closed()) pass();
    }
  }
  // The control is gone, and with it both connections.
  if (cfg.rotator) Say(clock.Now(), "ROT link closed");
  if (cfg.rig) Say(clock.Now(), "RIG link closed");
  return std::nullopt;
}
