#pragma once
// Pieces of the real-time track screen shared by its loop, its display step
// and its DX choice.
#include <string>
#include <string_view>

#include "live/live_clock.h"
#include "live/track_horizon.h"

// Locals of one run of Track that outlive a single pass.
struct TrackLocals {
  bool noCommonWindow = false;
  int lastPhase = 0;  // period of the previous pass; 0 right after a build
  bool calculated = false;
  ClockReading lastCalculated{};
  bool havePrevious = false;
  int64_t previousSeconds = 0;  // UTC of the previous pass
  TrackHorizon horizon;         // the home station's own sky and its notice
};

// The key test at the top of each pass of the track loop. A pass shows what
// the clock's second decides, so the loop sleeps until the next second (or
// a key, or a resize) — but not before its first pass, not in a second in
// which a period starts (the announcement and its tone go on through that
// second) and not while a rotator or radio is linked (their answers are
// taken pass by pass).
bool TrackKeyPressed(const TrackLocals& locals, bool stationLinked);

// Builds the whole screen: state reset, fixed texts, target box, DX box.
void BuildTrackScreen(TrackLocals& locals);

// The DX box (1,6 to 14,10) and the DX line frame (row 11 to 13).
void DrawDxBox();
void DrawDxLineFrame();

// The moment calculation for the UTC reading and its display.
void ShowTrackCalculation(TrackLocals& locals, const ClockReading& utc);
// The display alone, from the results the calculation left in the shared
// state: the two numbers by mount, the large digits, the date, the Dopplers
// and the DX line.
void ShowTargetPosition(TrackLocals& locals, const ClockReading& utc);

// The F3 choice of the DX station; rebuilds or redraws as it needs.
void TrackDxSelect(TrackLocals& locals);

// "day month year" of a reading, with MonthString set through ScreenDate.
std::string DateLine(const ClockReading& c);

// Column where a text of width w starts when centred on the screen.
int CentreColumn(int w);

// The text of the period announcements ("1 Minute Sequence   " ...).
std::string_view TrackPeriodText();

// Number of moment calculations since the program started (for the
// benchmark of the track loop).
long long TrackMomentCount();
