// The General Setup lines show the current settings.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "console/format.h"
#include "menu/menus.h"
#include "shared/state.h"

namespace {

// The label for value v of a setting whose values run first..first+n-1;
// empty for any other value.
template <size_t N>
std::string Pick(const std::array<const char*, N>& labels, int v, int first) {
  const int i = v - first;
  return i >= 0 && i < static_cast<int>(N) ? labels[static_cast<size_t>(i)] : "";
}

const std::array<const char*, 4> kPrinter = {
    "Printer On/Off                Off", "Printer On/Off             11\" On",
    "Printer On/Off              A4 On", "Printer On/Off    User Defined On"};
const std::array<const char*, 9> kBand = {
    "Operating Frequency        50 MHz", "Operating Frequency       144 MHz",
    "Operating Frequency       432 MHz", "Operating Frequency      1296 MHz",
    "Operating Frequency      2304 MHz", "Operating Frequency      3300 MHz",
    "Operating Frequency      5600 MHz", "Operating Frequency     10000 MHz",
    "Operating Frequency     24000 MHz"};
const std::array<const char*, 3> kMount = {"Antennae Mount              Az/El",
                                           "Antennae Mount      Polar GHA/Dec",
                                           "Antennae Mount      Polar LHA/Dec"};
const std::array<const char*, 2> kSequence = {"Transmit Sequence           First",
                                              "Transmit Sequence          Second"};
const std::array<const char*, 3> kPeriod = {"Period to Transmit     30 Seconds",
                                            "Period to Transmit       1 Minute",
                                            "Period to Transmit      2 Minutes"};
const std::array<const char*, 2> kSound = {"Warning Sound On/Off          Off",
                                           "Warning Sound On/Off           On"};

std::string BeamWidthText(double bw) {
  // Two digits before the point: a leading 0 below 10 (as the value is shown).
  const std::string shown = FmtReal(bw, 0, 1);
  const bool oneDigit = shown.size() == 3 && shown[0] != '-';
  return (oneDigit ? "0" : "") + shown + static_cast<char>(248);
}

std::string PeriodText(int period) {
  if (period == 3) return std::string("Period to Transmit     2") + static_cast<char>(171) + " Minutes";
  return Pick(kPeriod, period, 0);
}

// The target's name ends where the other values end, as "       Moon" does
// at start; the source screen sets names without the blanks.
std::string SourceTargetText(std::string_view name) {
  constexpr size_t kWidth = 11;
  const size_t first = name.find_first_not_of(' ');
  const std::string_view shown = first == std::string_view::npos ? std::string_view() : name.substr(first);
  return std::string(kWidth - std::min(kWidth, shown.size()), ' ') + std::string(shown);
}

std::string ComputerClockText(char kind) {
  if (kind == 'L') return "UTC/Local Computer Time     Local";
  if (kind == 'U') return "UTC/Local Computer Time       UTC";
  return "";
}

}  // namespace

std::string GeneralSetupLabel(int line) {
  const SharedState& s = state;
  switch (line) {
    case 1: return "Home Location Change        " + s.CALL;
    case 2: return "Calculation Interval in Mins " + FmtZero(s.DT, 4);
    case 3: return Pick(kPrinter, s.PP, 0);
    case 4: return "Local Winter/Summer Time   " + s.TIME;
    case 5: return Pick(kBand, s.B, 1);
    case 6: return "Beam Width   (-3dB Point)   " + BeamWidthText(s.BW);
    case 7: return Pick(kMount, s.AntennaeMount, 1);
    case 8: return ComputerClockText(s.ComputerTime);
    case 9: return Pick(kSequence, s.Tx, 1);
    case 10: return PeriodText(s.Period);
    case 11: return "Display Source Target " + SourceTargetText(s.SourceName.view());
    case 12: return Pick(kSound, s.SoundKey, 0);
    case 13: return "Save Set up Parameters to Disk.";
    case 14: return "   *** Change Computer Time ***";
    default: return "";
  }
}
