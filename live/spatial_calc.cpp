// The world spatial offsets: the Moon for 46 reference locations and the
// polarisation offset between the home station and each. Each location goes
// to the seam as the second station; no station of the operator is touched.
#include <cmath>
#include <string>

#include "astro/angles.h"
#include "astro/moment.h"
#include "astro/polarisation.h"
#include "console/colour_roles.h"
#include "console/crt.h"
#include "console/format.h"
#include "console/keyboard.h"
#include "console/screen.h"
#include "core/dms.h"
#include "live/cells.h"
#include "live/live.h"
#include "live/moment_positions.h"
#include "live/mount_position.h"
#include "live/position_texts.h"
#include "live/shifted_moment.h"
#include "live/world_locations.h"
#include "shared/state.h"

namespace {
constexpr int kHome = 1;
constexpr int kLast = 47;

void DrawSpatialScreen() {
  TextRole(Role::DimFrame);
  ClrScr();
  Box(1, 1, 1, 79, 25);
  WriteAt(2, 1, " SPATIAL OFF-SET ", Role::BoxTitle);
  state.SFlag = 0;
  WriteAt(20, 1, " Az ", Role::FrameLabel);
  WriteAt(28, 1, " El ", Role::FrameLabel);
  WriteAt(33, 1, " Spat ", Role::FrameLabel);
  WriteAt(59, 1, " Az ", Role::FrameLabel);
  WriteAt(69, 1, " El ", Role::FrameLabel);
  WriteAt(74, 1, " Spat", Role::FrameLabel);
  WriteAt(2, 25, " Home QTH ", Role::BoxTitle);
  WriteAt(72, 25, " [Esc] ", Role::FrameLabel);
  WriteAt(34, 25, LiveEphemerisMark(true), Role::ModelMark);
  for (const WorldLocation& w : WorldLocations())
    WriteAt(WorldLocationColumn(w.number), WorldLocationRow(w.number), w.text, w.role);
}

void ShowTimeLines(const ShownMoment& m) {
  WriteUtcMoment(m, 40, 56, 25);
  WriteAt(40, 1, " LOCAL " + HhmmSs(m.localHour, m.localMinute, m.localSecond) + " ", Role::Clock);
}

// A reference location as the seam takes it, at sea level, its degrees
// converted as QTHConvert converts the home degree fields.
Station StationOf(const WorldLocation& w) {
  return {DmsToRadians(w.latDeg, w.latMin, w.latSec, w.latHemisphere, 'S'),
          DmsToRadians(w.lonDeg, w.lonMin, w.lonSec, w.lonHemisphere, 'W'), 0};
}

}  // namespace

void SpatialCalc() {
  DrawSpatialScreen();
  int k = state.Source >= kHome && state.Source <= kLast ? state.Source : kHome;
  ShownMoment moment;
  bool readClock = true;
  for (;;) {
    if (readClock && !moment.adjusted) moment = ClockMoment();
    readClock = false;

    if (KeyPressed()) {
      const KeyType key = NextKey();
      if (key == EscapeKey) break;
      if (MomentKey(moment, key)) {
        readClock = true;
        continue;
      }
    }

    // Every entry computes the Moon for the moment itself, so a cycle that
    // starts past entry 1 shows no position left from an earlier target.
    // The home entry keeps the DX station as the second one.
    state.Source = static_cast<int16_t>(k);
    const Station second = k > kHome ? StationOf(WorldLocations()[static_cast<size_t>(k - 2)]) : DX_Station();
    Moon_Positions(moment.utc, second, state.MEL, state.MAZ);
    MountPosition();

    ShowTimeLines(moment);
    if (k == kHome) {
      WriteAt(17, 25, " " + Azimuth6(state.AZ0) + "   " + FmtReal(state.EL0, 6, 2) + " ", Role::LiveFigure);
    } else {
      const WorldLocation& w = WorldLocations()[static_cast<size_t>(k - 2)];
      const double dxel = FNA(state.DXEL);
      WriteAt(k % 2 == 0 ? 18 : 58, WorldLocationRow(k),
              OffsetEntryText(FNA(state.DXAZ), dxel, Polarisation_Display(state.PO)), w.role);
    }

    ++k;
    if (k == kLast) readClock = true;
    if (k > kLast) {
      k = kHome;
      readClock = true;
      // Every place is shown for this second: nothing changes before the next.
      KeyPressedBeforeNextSecond();
    }
  }
  state.Source = 1;
  state.SourceName = "Moon";
}
