#pragma once
// The ranked stations on the console, opened from the window planner: 20 to
// a page, a bar on the one chosen, Enter to make it the DX station, F10 to
// print the list, Escape back.
#include <memory>
#include <string>
#include <vector>

#include "console/keyboard.h"
#include "skeds/ranking.h"
#include "skeds/ranking_text.h"

// What the list screen shows and its keys act on.
struct RankingView {
  std::vector<SkedStation> stations;
  SkedRanking ranking;
  SkedHome home;
  int chosen = 0;  // row of the ranking under the bar
  std::string notice;
  bool refused = false;
};

enum class RankingStep : uint8_t { Stay, Back, Chosen };

inline constexpr int kStationsPerPage = 20;

// The ranking of the stations for the days, with the home station and
// settings in force, under the operator's sky as the planner counts it
// (none: the tables' rule alone).
RankingView OpenRankingView(std::vector<SkedStation> stations, double firstDn, int days, double minElDeg,
                            std::shared_ptr<const OperatorSky> sky);
void DrawRanking(const RankingView& view);
// Moves the bar, turns the page, prints; Chosen on Enter on a station with a
// position (it is then the DX station), Back on Escape.
RankingStep RankingKey(RankingView& view, KeyType key);

// The stations of EMEDUBUS.TXT on the band in use and the entries of
// EME2.DAT from 421 on, ranked over `days` days from firstDn, until Escape
// or Enter; true when Enter made one the DX station.
bool Sked_Stations(double firstDn, int days, double minElDeg, std::shared_ptr<const OperatorSky> sky);
