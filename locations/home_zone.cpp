#include "locations/home_zone.h"

#include <string>

#include "console/colour_roles.h"
#include "console/crt.h"
#include "console/keyboard.h"
#include "console/screen.h"
#include "core/utc_offset.h"
#include "shared/state.h"

namespace {

constexpr int kValueOffset = 9;  // from the label to the value, as on the home form
constexpr int kLength = 5;

}  // namespace

bool AskHomeZone(int x, int y) {
  auto& s = state;
  XYstring(x, y, "UTC Zone", Role::FormLabel);
  const int at = x + kValueOffset;
  for (;;) {
    std::string text = UtcOffsetText(s.GMT);
    InputString(text, at, y, kLength, Role::Entry, KeySetType{CarriageReturn, EscapeKey});
    if (Key == EscapeKey) return false;
    double hours = 0;
    if (ParseUtcOffset(text, hours)) {
      s.GMT = s.TempGMT = hours;
      s.InvalidHMTime = false;
      HorStr(at, y, kLength, Role::Value, ' ');
      XYstring(at, y, UtcOffsetText(hours), Role::Value);
      CursorOff();
      return true;
    }
    Beep();
  }
}
