#include "skeds/ranking_screen.h"

#include <algorithm>

#include "astro/moment.h"
#include "console/crt.h"
#include "console/screen.h"
#include "core/atomic_file.h"
#include "locations/call_list.h"
#include "shared/state.h"
#include "skeds/screen_rows.h"
#include "skeds/sked_dx.h"
#include "skeds/station_list.h"
#include "skeds/text_print.h"

namespace {

// Rows of the screen: the title, the column names and units, 20 stations,
// the count (or a notice) and the key hints.
constexpr int kListTitleRow = 1;
constexpr int kFirstStationRow = 4;
constexpr int kStatusRow = 24;
constexpr int kListHintRow = 25;
static_assert(kFirstStationRow + kStationsPerPage == kStatusRow);

int Rows(const RankingView& v) { return static_cast<int>(v.ranking.rows.size()); }
int PageOf(int row) { return row / kStationsPerPage; }

std::vector<std::string> ListLines(const RankingView& v) {
  std::vector<std::string> lines = RankingHeading(v.ranking, v.home);
  for (const StationRank& row : v.ranking.rows) lines.push_back(RankingLine(row, v.stations, v.ranking.firstDn));
  return lines;
}

void Print(RankingView& v) {
  const PrintOutcome outcome = PrintTextPage(ListLines(v), static_cast<int>(RankingHeading(v.ranking, v.home).size()));
  if (outcome != PrintOutcome::Printed) Beep();
  v.notice = PrintNotice(outcome, "List");
  v.refused = outcome != PrintOutcome::Printed;
}

void Choose(RankingView& v, int row) { v.chosen = std::clamp(row, 0, std::max(Rows(v) - 1, 0)); }


}  // namespace

RankingView OpenRankingView(std::vector<SkedStation> stations, double firstDn, int days, double minElDeg,
                            std::shared_ptr<const OperatorSky> sky) {
  RankingView v;
  v.stations = std::move(stations);
  v.home = HomeOfState();
  v.ranking = RankStations(v.stations, Home_Station(), firstDn, days,
                           {.minElDeg = minElDeg, .minMinutes = 0, .sky = std::move(sky)});
  return v;
}

void DrawRanking(const RankingView& v) {
  const std::vector<std::string> heading = RankingHeading(v.ranking, v.home);
  ShowRow(kListTitleRow, heading[0], Role::Title);
  ShowRow(kListTitleRow + 1, heading[heading.size() - 2], Role::Label);
  ShowRow(kListTitleRow + 2, heading.back(), Role::Label);
  const int first = PageOf(v.chosen) * kStationsPerPage;
  for (int i = 0; i < kStationsPerPage; ++i) {
    const int row = first + i;
    if (row >= Rows(v)) {
      ShowRow(kFirstStationRow + i, "", Role::Blank);
      continue;
    }
    const StationRank& r = v.ranking.rows[static_cast<size_t>(row)];
    const std::string line = RankingLine(r, v.stations, v.ranking.firstDn);
    if (row == v.chosen) ShowRow(kFirstStationRow + i, line, Role::ChosenLine);
    else ShowRow(kFirstStationRow + i, line, v.stations[r.station].Usable() ? Role::ListLine : Role::UnusableLine);
  }
  if (!v.notice.empty()) {
    ShowRow(kStatusRow, v.notice, v.refused ? Role::Warning : Role::Done);
  } else if (Rows(v) == 0) {
    ShowRow(kStatusRow, "No stations: EMEDUBUS.TXT and EME2.DAT from entry 421 on name none", Role::Warning);
  } else {
    // The rule, or what the horizon settings add to it when they do.
    const std::string rule = heading.size() > 4 ? heading[2] : heading[1].substr(0, heading[1].find(';'));
    const int last = std::min(first + kStationsPerPage, Rows(v));
    ShowRow(kStatusRow, "Stations " + std::to_string(first + 1) + "-" + std::to_string(last) + " of " +
                            std::to_string(Rows(v)) + "   " + rule,
            Role::Status);
  }
  ShowHints(kListHintRow, {{"[Up Down]", " Station"},
                       {"[PgUp PgDn]", " Page"},
                       {"[Enter]", " Planner for it"},
                       {"[F10]", " Print"},
                       {"[Esc]", " Back"}});
}

RankingStep RankingKey(RankingView& v, KeyType key) {
  v.notice.clear();
  v.refused = false;
  switch (key) {
    case EscapeKey:
      return RankingStep::Back;
    case UpArrow:
      Choose(v, v.chosen - 1);
      break;
    case DownArrow:
      Choose(v, v.chosen + 1);
      break;
    case PgUp:
      Choose(v, v.chosen - kStationsPerPage);
      break;
    case PgDn:
      Choose(v, std::min(v.chosen + kStationsPerPage, (PageOf(Rows(v) - 1)) * kStationsPerPage));
      break;
    case HomeKey:
      Choose(v, 0);
      break;
    case EndKey:
      Choose(v, Rows(v) - 1);
      break;
    case CarriageReturn: {
      if (Rows(v) == 0) break;
      const SkedStation& st = v.stations[v.ranking.rows[static_cast<size_t>(v.chosen)].station];
      if (st.Usable()) {
        UseSkedStationAsDX(st);
        return RankingStep::Chosen;
      }
      Beep();
      v.notice = st.call + ": no usable position";
      v.refused = true;
      break;
    }
    case F10:
      Print(v);
      break;
    default:
      break;
  }
  return RankingStep::Stay;
}

bool Sked_Stations(double firstDn, int days, double minElDeg, std::shared_ptr<const OperatorSky> sky) {
  CursorOff();
  ShowRow(kStatusRow, "Ranking the stations ...", Role::Status);
  Refresh();
  std::string callList;
  const bool haveList = ReadWholeFile(CallListFileName, callList);
  std::vector<SkedStation> stations = DefaultSkedStations(haveList ? std::optional<std::string>(callList) : std::nullopt,
                                                          BandInUseMHz(), state.Members, state.Membership);
  RankingView v = OpenRankingView(std::move(stations), firstDn, days, minElDeg, std::move(sky));
  for (;;) {
    DrawRanking(v);
    switch (RankingKey(v, NextKey())) {
      case RankingStep::Stay:
        break;
      case RankingStep::Back:
        return false;
      case RankingStep::Chosen:
        return true;
    }
  }
}
