// The profile's bounds over an arc of azimuths, as a search that steps over
// minutes asks them: never inside the profile's own extremes over the arc
// (found here by sampling every hundredth of a degree), never more than a
// degree's worth wider, across north and at walls too.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "horizon/horizon_profile.h"

namespace {

struct Extremes {
  double low = 1e9, high = -1e9;
};

// The profile sampled over [from, to] degrees (any turn): every hundredth,
// counted from a whole degree so that the points (all on whole degrees here)
// are among them.
Extremes Sampled(const HorizonProfile& p, double from, double to) {
  Extremes e;
  for (long k = std::lround(std::ceil(from * 100)); k <= std::lround(std::floor(to * 100)); ++k) {
    const double el = p.ElevationAt(k / 100.0);
    e.low = std::min(e.low, el);
    e.high = std::max(e.high, el);
  }
  return e;
}

TEST(HorizonProfileBounds, CoverTheArcAndLittleMore) {
  const std::vector<std::vector<HorizonPoint>> profiles = {
      {{0, 1}, {45, 0.5}, {90, 1}, {135, 3}, {160, 8}, {200, 9.5}, {230, 6}, {250, 2},
       {260, 2}, {260, 18}, {300, 18}, {300, 4}, {330, 2}},  // walls
      {{350, 10}, {10, 0}},                                     // across north
      {{0, 5}, {180, 5}, {360, 9}},                              // north given twice
      {{123, 7.5}},                                              // flat
  };
  const struct {
    double az, half;
  } arcs[] = {{0, 0}, {0, 3}, {355, 12.5}, {10, 0.4}, {259.5, 1}, {280, 25}, {300.2, 0.1}, {180, 90},
              {90, 179.9}, {-20, 30}, {725, 5}, {45.5, 0}};
  for (const auto& points : profiles) {
    const HorizonProfile p(points);
    for (const auto& a : arcs) {
      SCOPED_TRACE(testing::Message() << points.size() << " points, " << a.az << " +- " << a.half);
      const Extremes inside = Sampled(p, a.az - a.half, a.az + a.half);
      // The degree or so the bound may take in besides.
      const Extremes wider = Sampled(p, std::floor(a.az - a.half) - 0.01, std::floor(a.az + a.half) + 1.01);
      const double high = p.HighestWithin(a.az, a.half), low = p.LowestWithin(a.az, a.half);
      EXPECT_GE(high, inside.high - 1e-9);
      EXPECT_LE(high, wider.high + 1e-9);
      EXPECT_LE(low, inside.low + 1e-9);
      EXPECT_GE(low, wider.low - 1e-9);
    }
    // The whole round, and wider.
    EXPECT_EQ(p.HighestWithin(10, 180), p.Highest());
    EXPECT_EQ(p.LowestWithin(10, 400), p.Lowest());
    EXPECT_EQ(p.HighestWithin(std::nan(""), 1), p.Highest());
  }
}

}  // namespace
