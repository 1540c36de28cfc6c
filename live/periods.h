#pragma once
// The transmit/receive periods of an EME contact as pure functions of the
// UTC minute and second, so that whatever the clock does (steps, jumps back
// or forward) the period in force follows from the time alone.
#include <string_view>

#include "console/colour_roles.h"

// Which period the moment falls in: 1 the first, 2 the second. `Period`
// 0 = 30 s, 1 = 1 min, 2 = 2 min, 3 = 2.5 min; any other value acts as 1.
int PeriodPhase(int period, int minute, int second);

// 1 when a first period starts in this second, 2 when a second one starts,
// 0 otherwise.
int PeriodStart(int period, int minute, int second);

// The home station's transmit period in force at a moment, or else the next
// one, in seconds from the moment's own second: from <= 0 < to while it
// transmits. `tx` as for Announce.
struct TransmitWindow {
  int from = 0, to = 0;
};
TransmitWindow TransmitWindowAt(int period, int tx, int minute, int second);

// The period text of the announcement ("30 Second Sequence  " ...); empty
// for an unknown `Period`, which leaves the text as it was.
std::string_view PeriodText(int period);

// What a boundary announces for the home station.
struct Announcement {
  Role role;      // the transmit or the receive period
  Color colour;   // the role's colour in the colour set
  std::string_view word;  // "Transmit  " or "Receive   "
  std::string_view name;  // "1st Period" or "2nd Period"
  int hz;                 // tone
  int sequenceAfter;      // 2: now transmitting, 1: now receiving
};

// `Tx` 1: the home station transmits in the first period; any other value:
// in the second. `sequence` is the period that starts (1 or 2).
Announcement Announce(int tx, int sequence);

// The large clock's role once a period has been announced: the transmit
// period's while transmitting (`Sequence` 2), the receive period's while
// receiving; and its colour in the colour set (light red, light cyan).
Role ClockRole(int sequence);
Color ClockColour(int sequence);
