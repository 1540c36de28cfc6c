#include "live/periods.h"

namespace {
// Seconds into the cycle and the cycle's two halves.
struct Cycle {
  int length;       // seconds
  int secondStart;  // seconds into the cycle where the second period starts
};

Cycle CycleOf(int period) {
  switch (period) {
    case 0: return {30 * 2, 30};
    case 2: return {240, 120};
    case 3: return {300, 150};
    default: return {120, 60};
  }
}

int IntoCycle(const Cycle& c, int minute, int second) { return (minute * 60 + second) % c.length; }
}  // namespace

int PeriodPhase(int period, int minute, int second) {
  const Cycle c = CycleOf(period);
  return IntoCycle(c, minute, second) < c.secondStart ? 1 : 2;
}

int PeriodStart(int period, int minute, int second) {
  const Cycle c = CycleOf(period);
  const int t = IntoCycle(c, minute, second);
  if (t == 0) return 1;
  if (t == c.secondStart) return 2;
  return 0;
}

TransmitWindow TransmitWindowAt(int period, int tx, int minute, int second) {
  const Cycle c = CycleOf(period);
  const int half = c.length - c.secondStart;  // both periods are as long
  const int start = tx == 1 ? 0 : c.secondStart;
  const int into = ((IntoCycle(c, minute, second) - start) % c.length + c.length) % c.length;
  if (into < half) return {-into, half - into};
  return {c.length - into, c.length - into + half};
}

std::string_view PeriodText(int period) {
  switch (period) {
    case 0: return "30 Second Sequence  ";
    case 1: return "1 Minute Sequence   ";
    case 2: return "2 Minute Sequence   ";
    case 3: return "2\xAB Minute Sequence  ";
    default: return {};
  }
}

Announcement Announce(int tx, int sequence) {
  const bool transmitting = (tx == 1) == (sequence == 1);
  const std::string_view name = sequence == 1 ? "1st Period" : "2nd Period";
  if (transmitting) return {Role::Transmit, ColourSetForeground(Role::Transmit), "Transmit  ", name, 800, 2};
  return {Role::Receive, ColourSetForeground(Role::Receive), "Receive   ", name, 400, 1};
}

Role ClockRole(int sequence) { return sequence == 2 ? Role::Transmit : Role::Receive; }
Color ClockColour(int sequence) { return ColourSetForeground(ClockRole(sequence)); }
