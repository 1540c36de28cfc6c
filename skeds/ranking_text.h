#pragma once
// The ranked list as lines of plain text (at most 72 columns but for long
// call signs and reasons): the same lines on the screen, the printer and the
// command line.
#include <string>
#include <vector>

#include "skeds/ranking.h"

// The home station as the headings name it.
struct SkedHome {
  std::string call, grid;
};

// The frequency in use (BAND), as a heading names it: "144 MHz", "144.12 MHz".
std::string FrequencyText(double bandHz);

// Title, the rule, what the horizon settings add to it ("Horizon settings:
// ...", only when they change anything), column names and units (always the
// last two).
std::vector<std::string> RankingHeading(const SkedRanking& ranking, const SkedHome& home);

// One station's line.
std::string RankingLine(const StationRank& row, const std::vector<SkedStation>& stations, double firstDn);

// "hh:mm" of a number of minutes (more hours where there are more).
std::string HoursAndMinutes(int minutes);
