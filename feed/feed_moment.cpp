#include "feed/feed_moment.h"

#include <cmath>
#include <numbers>

FeedFigures FeedFiguresOf(const FeedMoment& m) {
  constexpr double kDeg = 180 / std::numbers::pi;
  FeedFigures f;
  f.utc = m.utc;
  f.target = m.target;
  f.az = m.az * kDeg;
  f.el = m.el * kDeg;
  f.following = m.following;
  if (!m.outlook) return f;
  // Doppler shift and spread both grow in proportion to the carrier.
  const double scale = m.band != 0 ? m.frequencyHz / std::fabs(m.band) : 0;
  const EchoFigures& e = m.outlook->echo;
  f.frequencyHz = m.frequencyHz;
  f.echoDopplerHz = m.echoDopplerHz * scale;
  f.spreadHz = e.spreadHz * scale;
  f.echoDelayS = e.delayS;
  f.degradationDb = m.outlook->degradationDb;
  if (m.haveDx) {
    f.dxAz = m.dxAz * kDeg;
    f.dxEl = m.dxEl * kDeg;
    f.dxDopplerHz = m.dxDopplerHz * scale;
    if (e.haveDx) {
      f.dxSpreadHz = e.dxSpreadHz * scale;
      f.dxDelayS = e.dxDelayS;
    }
  }
  return f;
}
