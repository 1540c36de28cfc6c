// The computer clock actions of General Setup: which time the computer
// clock keeps, and setting the program's clock from the keyboard.
#include <string>

#include "astro/moment.h"
#include "console/crt.h"
#include "console/format.h"
#include "console/keyboard.h"
#include "console/screen.h"
#include "shared/state.h"
#include "tables/date_entry.h"

void ComputerChange() {
  auto& s = state;
  if (s.ComputerTime == 'L') {
    s.ComputerTime = 'U';
  } else if (s.ComputerTime == 'U') {
    s.ComputerTime = 'L';
    s.GMT = s.TempGMT;
    s.TIME = s.T == 1 ? "Summer" : "Winter";
  } else {
    return;
  }
  SetClockKeepsLocal(s.ComputerTime == 'L');
}

namespace {

constexpr const char* kMonthNames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                         "July",    "August",   "September", "October", "November", "December"};

enum Field { Hour = 1, Minute, Second, Day, Month, Year };

std::string Two(int v) { return FmtZero(v, 2); }

// Steps the selected field of the reading by one. An hour step past
// midnight moves the date with it across month and year ends.
void StepField(ClockReading& r, int field, int by) {
  auto wrap = [](int v, int lo, int hi) { return v > hi ? lo : v < lo ? hi : v; };
  switch (field) {
    case Hour:
      r.hour += by;
      Date_Carry(r);
      break;
    case Minute: r.minute = wrap(r.minute + by, 0, 59); break;
    case Second: r.second = wrap(r.second + by, 0, 59); break;
    case Day: r.day += by; break;
    case Month: r.month = wrap(r.month + by, 1, 12); break;
    case Year: r.year += by; break;
    default: break;
  }
}

}  // namespace

void TimeAdjust() {
  TextRole(Role::Text);
  CursorOff();
  int field = Hour;
  for (;;) {
    uint16_t h, mi, se, hu, y, mo, d, dow;
    GetTime(h, mi, se, hu);
    Delay(10);
    GetDate(y, mo, d, dow);
    const std::string month = kMonthNames[(mo >= 1 && mo <= 12 ? mo : 1) - 1];
    const int L = static_cast<int>(month.size());
    const int c = static_cast<int>(40 - (2 + L + 14) / 2.0);
    const std::string hour = Two(h), minute = Two(mi), second = Two(se), day = Two(d), year = FmtInt(y);

    TextRole(Role::Value);
    GotoXY(10, 24);
    Write(std::string(44, ' '));
    GotoXY(c, 24);
    for (const std::string& piece : {hour, minute, std::string(":"), second, std::string(" "), day, std::string(" "),
                                     month, std::string(" "), year})
      Write(piece);
    auto show = [field](int which, int x, const std::string& text) {
      const bool selected = which == field;
      XYstring(x, 24, text, selected ? Role::ClockSelection : Role::Value);
    };
    show(Hour, c, hour);
    show(Minute, c + 2, minute);
    XYstring(c + 4, 24, ":", Role::Value);
    show(Second, c + 5, second);
    show(Day, c + 8, day);
    show(Month, c + 11, month);
    show(Year, c + 12 + L, year);

    if (!KeyPressedBeforeNextSecond()) continue;
    const KeyType key = NextKey();
    if (key == EscapeKey) return;
    if (key == RightArrow) field = field == Year ? Hour : field + 1;
    if (key == LeftArrow) field = field == Hour ? Year : field - 1;
    if (key != PlusKey && key != MinusKey) continue;
    ClockReading r{y, mo, d, h, mi, se};
    StepField(r, field, key == PlusKey ? 1 : -1);
    // The date first: a date the calendar refuses leaves the clock alone.
    if (SetDate(r.year, r.month, r.day)) SetTime(r.hour, r.minute, r.second, hu);
  }
}
