#include "skeds/ranking_text.h"

#include <cmath>
#include <cstdio>

#include "console/format.h"
#include "shared/state.h"
#include "skeds/sked_times.h"
#include "skeds/sky_text.h"

namespace {

constexpr size_t kCallWidth = 11;
constexpr const char* kHorizonSettings = "Horizon settings: ";

std::string Padded(const std::string& text, size_t width) {
  return text.size() < width ? text + std::string(width - text.size(), ' ') : text + " ";
}

std::string Right(const std::string& text, size_t width) {
  return text.size() < width ? std::string(width - text.size(), ' ') + text : text;
}

}  // namespace

std::string FrequencyText(double bandHz) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.6f", std::fabs(bandHz) / 1e6);
  std::string t = buf;
  while (t.back() == '0') t.pop_back();
  if (t.back() == '.') t.pop_back();
  return t + " MHz";
}

std::string HoursAndMinutes(int minutes) { return std::to_string(minutes / 60) + ":" + FmtZero(minutes % 60, 2); }

std::vector<std::string> RankingHeading(const SkedRanking& r, const SkedHome& home) {
  const double last = r.firstDn + std::max(r.days - 1, 0);
  std::string title = "Skeds of " + home.call + (home.grid.empty() ? "" : " (" + home.grid + ")") + " on " +
                      FrequencyText(state.BAND) + ", " + DayText(r.firstDn) + " to " + DayText(last) + " UTC";
  std::string rule = "Windows with the Moon up at both";
  if (r.rules.minElDeg > 0) rule += " and at least " + FmtReal(r.rules.minElDeg, 0, 1) + " deg high";
  if (r.rules.minMinutes > 0) rule += ", of " + std::to_string(r.rules.minMinutes) + " min or more";
  rule += "; best day: least degradation";
  const std::string sky = SkyRuleText(r.rules.Sky());
  std::vector<std::string> lines = {title, rule};
  if (!sky.empty()) lines.push_back(kHorizonSettings + sky);
  lines.push_back("DX          Win   Total  Longest opens     Min  Best day       El   Degr");
  lines.push_back("                  hh:mm  UTC                                  deg     dB");
  return lines;
}

std::string RankingLine(const StationRank& row, const std::vector<SkedStation>& stations, double firstDn) {
  const SkedStation& st = stations[row.station];
  std::string line = Padded(st.call, kCallWidth);
  if (!st.Usable()) return line + "no usable position: " + st.unusable;
  if (!row.HasWindow()) return line + Right("none", 4);
  const SkedWindow& longest = row.windows[static_cast<size_t>(row.longest)];
  const SkedWindow& best = row.Best();
  line += Right(std::to_string(row.windows.size()), 4);
  line += Right(HoursAndMinutes(row.totalMinutes), 8);
  line += "  " + MinuteText(firstDn, longest.start);
  line += Right(std::to_string(longest.length), 5);
  line += "  " + DayText(firstDn + row.bestDay);
  line += Right(FmtReal(best.bestEl, 0, 2), 7);
  line += Right(FmtReal(row.BestDegradationDb(), 0, 2), 7);
  return line;
}
