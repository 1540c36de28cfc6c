// The current source positions, and the choice of the live target.
#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "astro/angles.h"
#include "astro/source_catalogue.h"
#include "live/moment_positions.h"
#include "console/colour_roles.h"
#include "console/crt.h"
#include "console/format.h"
#include "console/keyboard.h"
#include "console/screen.h"
#include "shared/state.h"
#include "live/cells.h"
#include "live/live.h"
#include "live/mount_position.h"
#include "live/position_texts.h"
#include "live/shifted_moment.h"
#include "live/source_table.h"

namespace {
// Highest Source number the loop steps through. Numbers 10 and 11 have no entry in the table, so
// their positions are calculated but no row is written for them.
constexpr int kLastSource = 20;

void DrawSourceScreen() {
  TextRole(Role::Text);
  ClrScr();
  TextColor(Role::Box);
  Box(2, 12, 1, 70, 25);
  WriteAt(32, 1, " AVAILABLE SOURCES ", Role::BoxTitle);
  WriteAt(38, 23, " Adjust Time with  [\xF1 space] ", Role::Aside);
  WriteAt(14, 24, " [Esc] ", Role::Key);
  WriteAt(21, 24, "Return to Menu ", Role::KeyAction);
  state.SFlag = 0;
  WriteAt(54, 2, state.AntennaeMount == 1 ? "Az      El" : "GHA     DEC", Role::ColumnHeading);
  WriteAt(15, 2, LiveEphemerisMark(), Role::ModelMark);
  for (const SourceLine& e : SourceLines()) {
    WriteAt(15, e.row, e.label, Role::Key);
    WriteAt(15 + static_cast<int>(e.label.size()), e.row, e.line, e.role);
  }
}

void ShowTimeLine(const ShownMoment& m) {
  WriteUtcMoment(m, 35, 47, 24);
  WriteAt(61, 24, HhmmSs(m.localHour, m.localMinute, m.localSecond) + " ", Role::Value);
}
}  // namespace

void SourceCalc() {
  DrawSourceScreen();
  if (state.Source < 1 || state.Source > kLastSource) state.Source = 1;
  // Elevation of each source at its previous refresh; none yet on entry.
  std::array<std::optional<double>, kLastSource + 1> previous{};
  ShownMoment moment;
  bool readClock = true;
  // Keys are looked at once a round of the list, when the wait for the next
  // second saw one (and once on entry): a test for a key on every source
  // would wake the program twenty times a second for nothing.
  bool lookForKey = true;
  for (;;) {
    if (readClock && !moment.adjusted) moment = ClockMoment();
    readClock = false;

    if (lookForKey && KeyPressed()) {
      const KeyType k = NextKey();
      if (k == EscapeKey) {
        state.Source = 1;
        state.SourceName = "Moon";
        break;
      }
      if (const SourceLine* e = SourceLineByKey(k)) {
        state.Source = static_cast<int16_t>(e->source);
        state.SourceName = SourceByNumber(e->source)->name;
        break;
      }
      if (MomentKey(moment, k)) {
        readClock = true;
        continue;
      }
    }
    lookForKey = false;

    Moment_Positions(moment.utc, state.MEL, state.MAZ);
    MountPosition();
    const double e = FNA(state.MEL);

    ShowTimeLine(moment);
    if (const SourceLine* entry = SourceLineByNumber(state.Source)) {
      std::string field = SourceRowNumbers(state.AZ0, state.EL0);
      if (field.size() < 14) field.resize(14, ' ');
      WriteAt(52, entry->row, field, entry->role);
      std::optional<double>& before = previous[static_cast<size_t>(state.Source)];
      if (before && *before < e) WriteAt(52 + static_cast<int>(field.size()), entry->row, " \x18");
      if (before && *before > e) WriteAt(52 + static_cast<int>(field.size()), entry->row, " \x19");
      before = e;
    }

    if (++state.Source > kLastSource) {
      state.Source = 1;
      readClock = true;
      // Every source is shown for this second: nothing changes before the next.
      lookForKey = KeyPressedBeforeNextSecond();
    }
  }
}
