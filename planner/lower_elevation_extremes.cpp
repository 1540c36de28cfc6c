#include "planner/lower_elevation_extremes.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

bool Common(const DayMinutes& day, int m) { return m >= 0 && m < kMinutesPerDay && day.up[static_cast<size_t>(m)] == kBothUp; }
bool Known(const DayMinutes& day, int m) { return !std::isnan(day.lowEl[static_cast<size_t>(m)]); }

struct Bounds {
  double low = -kInfinity, high = kInfinity;
};

// What the worked-out minutes nearest on either side in the same stretch say
// of a minute that was not worked out.
Bounds BoundsOf(const DayMinutes& day, int m) {
  Bounds b;
  auto from = [&](int step) {
    for (int k = m + step; Common(day, k); k += step) {
      if (!Known(day, k)) continue;
      const double spread = kElevationDegreesPerMinute * std::abs(k - m) + kRoundingMargin;
      const double v = day.lowEl[static_cast<size_t>(k)];
      b.low = std::max(b.low, v - spread);
      b.high = std::min(b.high, v + spread);
      return;
    }
  };
  from(-1);
  from(1);
  return b;
}

// Works out, round after round, the minutes of [first, end) that could
// still change the result (`could` given their bounds and the result so far,
// from `result`), until none is left.
template <typename Result, typename Could>
void Settle(DayMinutes& day, int first, int end, const WorkOutLowEl& workOut, Result result, Could could) {
  for (;;) {
    const double sofar = result();
    std::vector<int> wanted;
    for (int m = first; m < end; ++m)
      if (Common(day, m) && !Known(day, m) && could(BoundsOf(day, m), sofar)) wanted.push_back(m);
    if (wanted.empty()) return;
    for (int m : wanted) day.lowEl[static_cast<size_t>(m)] = workOut(m);
  }
}

// The lowest and highest worked-out value of [first, end).
double Lowest(const DayMinutes& day, int first, int end) {
  double v = kInfinity;
  for (int m = first; m < end; ++m)
    if (Common(day, m) && Known(day, m)) v = std::min(v, day.lowEl[static_cast<size_t>(m)]);
  return v;
}

double Highest(const DayMinutes& day, int first, int end) {
  double v = -kInfinity;
  for (int m = first; m < end; ++m)
    if (Common(day, m) && Known(day, m)) v = std::max(v, day.lowEl[static_cast<size_t>(m)]);
  return v;
}

}  // namespace

void SettleLowest(DayMinutes& day, int first, int count, const WorkOutLowEl& workOut) {
  const int end = first + count;
  Settle(
      day, first, end, workOut, [&] { return Lowest(day, first, end); },
      [](const Bounds& b, double lowest) { return b.low < lowest; });
}

void SettleHighest(DayMinutes& day, const WorkOutLowEl& workOut) {
  SettleHighest(day, 0, kMinutesPerDay, -kInfinity, workOut);
}

void SettleHighest(DayMinutes& day, int first, int end, double floor, const WorkOutLowEl& workOut) {
  // A minute that could equal the highest is worked out too: the first one
  // with it is the best moment. At the floor itself nothing is gained (the
  // earlier minute that reached it comes first).
  Settle(
      day, first, end, workOut, [&] { return std::max(Highest(day, first, end), floor); },
      [floor](const Bounds& b, double highest) { return highest > floor ? b.high >= highest : b.high > floor; });
}

int HighestMinute(const DayMinutes& day, int first, int end) {
  int best = -1;
  for (int m = first; m < end; ++m)
    if (Common(day, m) && Known(day, m) && (best < 0 || day.lowEl[static_cast<size_t>(m)] > day.lowEl[static_cast<size_t>(best)]))
      best = m;
  return best;
}
