// The world spatial offsets: the Moon for 46 reference locations and the
// polarisation offset between the home station and each.
#include <cmath>
#include <string>

#include "astro/angles.h"
#include "live/moment_positions.h"
#include "astro/polarisation.h"
#include "console/colors.h"
#include "console/crt.h"
#include "console/format.h"
#include "console/keyboard.h"
#include "console/screen.h"
#include "core/home_buffer.h"
#include "core/state.h"
#include "live/cells.h"
#include "live/live.h"
#include "live/mount_position.h"
#include "live/position_texts.h"
#include "live/qth_convert.h"
#include "live/shifted_moment.h"
#include "live/world_locations.h"

namespace {
constexpr int kHome = 1;
constexpr int kLast = 47;

void DrawSpatialScreen() {
  TextColor(DarkGray);
  TextBackground(Black);
  ClrScr();
  Box(1, 1, 1, 79, 25);
  WriteAt(2, 1, " SPATIAL OFF-SET ", White);
  state.SFlag = 0;
  WriteAt(20, 1, " Az ", LightGray);
  WriteAt(28, 1, " El ", LightGray);
  WriteAt(33, 1, " Spat ", LightGray);
  WriteAt(59, 1, " Az ", LightGray);
  WriteAt(69, 1, " El ", LightGray);
  WriteAt(74, 1, " Spat", LightGray);
  WriteAt(2, 25, " Home QTH ", White);
  WriteAt(72, 25, " [Esc] ", LightGray);
  WriteAt(34, 25, LiveEphemerisMark(true), LightCyan);
  for (const WorldLocation& w : WorldLocations())
    WriteAt(WorldLocationColumn(w.number), WorldLocationRow(w.number), w.text, w.colour);
}

void ShowTimeLines(const ShownMoment& m) {
  WriteUtcMoment(m, 40, 56, 25);
  WriteAt(40, 1, " LOCAL " + HhmmSs(m.localHour, m.localMinute, m.localSecond) + " ", White);
}

// The home degree fields borrowed as the input of QTHConvert.
struct HomeFields {
  int16_t LAD, LAM, Lase;
  char LAS;
  int16_t LOD, LOM, Lose;
  char LOS;
};

void SetHomeFields(const WorldLocation& w) {
  state.LAD = static_cast<int16_t>(w.latDeg);
  state.LAM = static_cast<int16_t>(w.latMin);
  state.Lase = static_cast<int16_t>(w.latSec);
  state.LAS = w.latHemisphere;
  state.LOD = static_cast<int16_t>(w.lonDeg);
  state.LOM = static_cast<int16_t>(w.lonMin);
  state.Lose = static_cast<int16_t>(w.lonSec);
  state.LOS = w.lonHemisphere;
}

}  // namespace

void SpatialCalc() {
  // The home fields are borrowed for each reference location; the editing
  // buffer keeps the home station meanwhile.
  CopyHomeToTemp();
  const double savedN1 = state.N1, savedE1 = state.E1, savedN2 = state.N2, savedE2 = state.E2;
  const int16_t savedSource = state.Source;
  DrawSpatialScreen();
  int k = savedSource >= kHome && savedSource <= kLast ? savedSource : kHome;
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
    state.Source = static_cast<int16_t>(k);
    if (k > kHome) {
      SetHomeFields(WorldLocations()[static_cast<size_t>(k - 2)]);
      QTHConvert();
    }
    const int16_t cycleSource = state.Source;
    state.Source = 1;
    Moment_Positions(moment.utc, state.MEL, state.MAZ);
    state.Source = cycleSource;
    MountPosition();

    ShowTimeLines(moment);
    if (k == kHome) {
      WriteAt(17, 25, " " + Azimuth6(state.AZ0) + "   " + FmtReal(state.EL0, 6, 2) + " ", White);
    } else {
      const WorldLocation& w = WorldLocations()[static_cast<size_t>(k - 2)];
      const double dxel = FNA(state.DXEL);
      WriteAt(k % 2 == 0 ? 18 : 58, WorldLocationRow(k),
              OffsetEntryText(FNA(state.DXAZ), dxel, Polarisation_Display(state.PO)), w.colour);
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
  state.N1 = savedN1;
  state.E1 = savedE1;
  state.N2 = savedN2;
  state.E2 = savedE2;
  CopyTempToHome();
}
