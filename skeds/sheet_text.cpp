#include "skeds/sheet_text.h"

#include <cmath>

#include "astro/angles.h"
#include "astro/polarisation.h"
#include "console/format.h"
#include "shared/state.h"
#include "skeds/sked_times.h"

namespace {

constexpr size_t kLongest = 72;

// Only plain ASCII goes into a mail: anything else becomes "?".
std::string Ascii(std::string text) {
  for (char& c : text)
    if (static_cast<unsigned char>(c) < 32 || static_cast<unsigned char>(c) > 126) c = '?';
  return text;
}

std::string Right(const std::string& text, size_t width) {
  return text.size() < width ? std::string(width - text.size(), ' ') + text : text;
}

std::string Left(const std::string& text, size_t width) {
  return text.size() < width ? text + std::string(width - text.size(), ' ') : text;
}

// Degrees of an elevation to a tenth, as the screens round it, without a "-0.0".
std::string Tenths(double radians) {
  const std::string t = FmtReal(FNA(radians), 0, 1);
  return t == "-0.0" ? "0.0" : t;
}

std::string Signed(double v) {
  const long n = std::lround(v);
  return (n > 0 ? "+" : "") + std::to_string(n);
}

std::string Named(const SkedHome& st) { return st.call + (st.grid.empty() ? "" : " (" + st.grid + ")"); }

std::string Duration(long minutes) {
  const long h = minutes / 60, m = minutes % 60;
  if (h == 0) return std::to_string(m) + " min";
  return std::to_string(h) + " h " + std::to_string(m) + " min";
}

// A line longer than a mail takes, broken at blanks, the rest under the text
// after its label ("Horizon  "); a word too long for a line is cut.
void AddWrapped(std::vector<std::string>& out, std::string line) {
  constexpr size_t kIndent = 9;
  const std::string under(kIndent, ' ');
  while (line.size() > kLongest) {
    size_t cut = line.rfind(' ', kLongest);
    if (cut == std::string::npos || cut <= kIndent) cut = kLongest;
    out.push_back(line.substr(0, cut));
    const size_t next = line.find_first_not_of(' ', cut);
    if (next == std::string::npos) return;
    line = under + line.substr(next);
  }
  out.push_back(line);
}

std::string PeriodName(int period) {
  switch (period) {
    case 0: return "30 seconds";
    case 2: return "2 minutes";
    case 3: return "2.5 minutes";
    default: return "1 minute";
  }
}

}  // namespace

std::string FirstPeriodsText(int period) {
  switch (period) {
    case 0: return "1st at second 00 of each minute, 2nd at second 30";
    case 2: return "1st at minutes 00, 04, 08 ..., 2nd at 02, 06, 10 ...";
    case 3: return "1st at minutes 00, 05, 10 ..., 2nd at 02:30, 07:30 ...";
    default: return "1st at even minutes, 2nd at odd minutes";
  }
}

std::string RuleText(FirstRule rule) {
  switch (rule) {
    case FirstRule::TxSetting: return "by the transmit sequence setting";
    case FirstRule::FurtherEast: return "the station further east transmits first";
    case FirstRule::Chosen: return "as asked";
  }
  return {};
}

std::vector<std::string> SheetLines(const SkedSheet& sheet, const SheetStations& who) {
  std::vector<std::string> out;
  const std::string home = Ascii(who.home.call), dx = Ascii(who.dx.call);
  out.push_back("EME sked " + Ascii(Named(who.home)) + " - " + Ascii(Named(who.dx)) + ", " +
                FrequencyText(state.BAND));
  if (!sheet.found) {
    out.push_back("No common window.");
    return out;
  }
  const long length = sheet.endMinute - sheet.startMinute;
  out.push_back("Window   " + MinuteText(sheet.dayDn, sheet.startMinute) + " to " +
                MinuteText(sheet.dayDn, sheet.endMinute) + " UTC (" + Duration(length) + ")");
  out.push_back("Best     " + MinuteText(sheet.dayDn, sheet.bestMinute) + " UTC, lower elevation " +
                FmtReal(sheet.bestEl, 0, 1) + " deg");
  if (!sheet.horizonRule.empty()) out.push_back("Horizon  " + sheet.horizonRule);
  out.push_back("Periods  " + PeriodName(sheet.period) + ": " + FirstPeriodsText(sheet.period));
  const std::string first = sheet.homeFirst ? home : dx, second = sheet.homeFirst ? dx : home;
  out.push_back("TX 1st   " + first + " (" + RuleText(sheet.rule) + "), 2nd " + second);
  out.push_back("Doppler  Hz at " + FrequencyText(state.BAND) + ": each station's own echo, and " + home + "-" + dx);
  out.push_back("");
  out.push_back("UTC       P  TX          HM El  DX El  HM echo  DX echo  HM-DX  Pol");
  out.push_back("                           deg    deg       Hz       Hz     Hz  deg");
  long day = -1;
  for (const SkedPeriod& p : sheet.periods) {
    const long today = p.second / 86400;
    if (today != day && day >= 0) out.push_back("--- " + DayText(sheet.dayDn + static_cast<double>(today)) + " ---");
    day = today;
    std::string line = ClockText(p.second) + "  " + std::to_string(p.phase) + "  ";
    line += Left(p.homeTransmits ? home : dx, 10);
    line += Right(Tenths(p.homeEl), 7);
    line += Right(Tenths(p.dxEl), 7);
    line += Right(Signed(p.homeEchoHz), 9);
    line += Right(Signed(p.dxEchoHz), 9);
    line += Right(Signed(p.pathHz), 7);
    line += Right(Signed(Polarisation_Display(p.polarisationOffset)), 5);
    out.push_back(line);
  }
  if (sheet.periods.empty()) out.push_back("(no whole period in the window)");
  std::vector<std::string> lines;
  for (std::string& line : out) AddWrapped(lines, std::move(line));
  return lines;
}
