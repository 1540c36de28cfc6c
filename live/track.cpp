// The real-time track: the loop that follows the clock until Escape.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "astro/angles.h"
#include "console/colour_roles.h"
#include "console/crt.h"
#include "console/format.h"
#include "console/keyboard.h"
#include "console/screen.h"
#include "live/cells.h"
#include "live/large_digits.h"
#include "live/live.h"
#include "live/number_line.h"
#include "live/periods.h"
#include "live/track_figures.h"
#include "live/track_screen.h"
#include "live/track_station.h"
#include "shared/state.h"

namespace {
// Seconds of the minute at which the position is calculated again.
bool IsCalculationSecond(int s) {
  static constexpr int kSeconds[] = {1, 5, 10, 15, 20, 25, 31, 35, 40, 45, 50, 55};
  for (int c : kSeconds) {
    if (c == s) return true;
  }
  return false;
}

std::string TwoDigits(int v) { return FmtZero(v, 2); }

void DrawLargeNumber(int x, int v) {
  const int tens = v / 10;
  state.XC = static_cast<int16_t>(x);
  state.YC = 4;
  state.Position = static_cast<int16_t>(tens);
  Search();
  state.XC = static_cast<int16_t>(x + 7);
  state.Position = static_cast<int16_t>(std::abs(10 * tens - v));
  Search();
}

void DrawLargeClock(const ClockReading& utc, Role role) {
  TextRole(role);
  WriteAt(47, 6, "\xDF");
  WriteAt(47, 7, "\xDC");
  DrawLargeNumber(18, utc.hour);
  DrawLargeNumber(33, utc.minute);
  DrawLargeNumber(50, utc.second);
}

// Announces a period when one starts in this second, or when the clock has
// moved into the other period without passing its first second (a slow pass
// or a clock set back or forward): the period in force always follows from
// the time. Returns the role of the large clock for this pass.
Role PeriodStep(TrackLocals& locals, TrackStation& station, const ClockReading& utc, Role role) {
  const int phase = PeriodPhase(state.Period, utc.minute, utc.second);
  const bool starts = PeriodStart(state.Period, utc.minute, utc.second) != 0;
  const bool crossed = locals.lastPhase != 0 && phase != locals.lastPhase;
  locals.lastPhase = phase;
  if (!starts && !crossed) return role;
  state.Sequence = static_cast<int16_t>(phase);
  const Announcement a = Announce(state.Tx, state.Sequence);
  if (state.Cal != 1) MoonName();
  state.Cal = 1;
  WriteAt(19, 10, a.word, a.role);
  WriteAt(32, 10, TrackPeriodText(), a.role);
  WriteAt(52, 10, a.name, a.role);
  if (state.SoundKey == 1) {
    Sound(a.hz);
    // The pulse ends early for a key, and the rotator and the radio are
    // served meanwhile: the pulses go on through the whole second.
    const int64_t until = CurrentPlatform().NowMicros() + 200000;
    for (int64_t left; (left = until - CurrentPlatform().NowMicros()) > 0 && !KeyPressed();) {
      station.Step(locals);
      Delay(static_cast<int>(std::min<int64_t>(10, (left + 999) / 1000)));
    }
    NoSound();
  }
  state.Sequence = static_cast<int16_t>(a.sequenceAfter);
  return a.role;
}

void DrawLocalClock() {
  const ClockReading local = LiveLocalNow();
  if (state.InvalidHMTime) return;
  WriteAt(30, 24,
          TwoDigits(local.hour) + TwoDigits(local.minute) + ":" + TwoDigits(local.second) + " Local " +
              state.TIME.str(),
          Role::LocalTime);
  // The field is cleared around the date, so a shorter date leaves nothing
  // of a longer one behind.
  const std::string date = DateLine(local);
  std::string field(36, ' ');
  const int from = 22;
  field.replace(static_cast<size_t>(CentreColumn(static_cast<int>(date.size())) - from), date.size(), date);
  WriteAt(from, 23, field, Role::TrackText);
}

void PulsesPerDegreeEntry(TrackLocals& locals) {
  WriteAt(1, 1, std::string(18, ' '));
  WriteAt(1, 2, std::string(18, ' '));
  WriteAt(1, 1, "Pulses/Degree ? ");
  double value = state.PulsesPerDegree;
  if (ReadNumberLine(value, 10) && value > 0 && value < 1000) {
    state.PulsesPerDegree = value;
  } else {
    Beep();
  }
  CursorOff();
  WriteAt(1, 1, std::string(20, ' '));
  state.SFlag = 0;  // show the new count at once
  locals.calculated = false;
}

// One key of the loop; false when the user leaves.
// The screens opened from here keep the rotator and the radio following,
// and the feed going.
bool HandleKey(TrackLocals& locals, TrackStation& station, TrackFigures& figures) {
  const auto away = [&](const std::function<void()>& screen) {
    figures.WhileAway([&] { station.WhileAway(screen); }, [&] { return station.Following(); });
  };
  const KeyType k = NextKey();
  switch (k) {
    case EscapeKey:
      return false;
    case F2:
      away(SourceCalc);
      BuildTrackScreen(locals);
      break;
    case F3:
      if (state.Source == 1) away([&] { TrackDxSelect(locals); });
      break;
    case F4:
      away(SpatialCalc);
      BuildTrackScreen(locals);
      break;
    case F5:
      if (station.Configured()) station.ToggleFollow();
      break;
    case F6:
      station.Calibrate(away);
      break;
    case F10:
      if (state.AntennaeMount == 3) away([&] { PulsesPerDegreeEntry(locals); });
      break;
    default:
      break;
  }
  return true;
}
}  // namespace

void Track() {
  TrackStation station;
  TrackFigures figures;
  TrackLocals locals;
  locals.horizon.sky = TrackOperatorSky();
  BuildTrackScreen(locals);
  for (;;) {
    if (TrackKeyPressed(locals, station.Configured()) && !HandleKey(locals, station, figures)) return;
    const ClockReading utc = LiveUtcNow();
    // A clock set back or forward calculates at once, so nothing shown
    // belongs to the old time for longer than one pass.
    const int64_t seconds = ReadingSeconds(utc);
    if (locals.havePrevious && (seconds < locals.previousSeconds || seconds > locals.previousSeconds + 2))
      state.SFlag = 0;
    locals.havePrevious = true;
    locals.previousSeconds = seconds;

    Role role = Role::Clock;
    if (state.Cal == 1 && state.Source == 1) role = ClockRole(state.Sequence);
    if (state.Source <= 1) role = PeriodStep(locals, station, utc, role);
    DrawLargeClock(utc, role);
    DrawLocalClock();

    bool calculate = false;
    if (state.SFlag == 0) {
      state.SFlag = 1;
      calculate = true;
    } else if (IsCalculationSecond(utc.second)) {
      // Every pass in such a second would give the same numbers again.
      calculate = !(locals.calculated && locals.lastCalculated == utc);
    }
    if (calculate) {
      ShowTrackCalculation(locals, utc);
      figures.Show(utc);
      locals.calculated = true;
      locals.lastCalculated = utc;
    }
    station.Step(locals);
    figures.FeedStep(utc, station.Following());
  }
}
