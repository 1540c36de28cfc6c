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
  if (!m.moon || !m.outlook) return f;
  // Doppler shift and spread both grow in proportion to the carrier.
  const double scale = m.band != 0 ? m.frequencyHz / std::fabs(m.band) : 0;
  f.frequencyHz = m.frequencyHz;
  f.echoDopplerHz = m.moon->echoDoppler * scale;
  f.spreadHz = m.outlook->echo.spreadHz * scale;
  f.echoDelayS = m.outlook->echo.delayS;
  f.degradationDb = m.outlook->degradationDb;
  if (m.haveDx) {
    f.dxAz = m.moon->dx.azimuth * kDeg;
    f.dxEl = m.moon->dx.elevation * kDeg;
    f.dxDopplerHz = m.moon->dxDoppler * scale;
    if (m.outlook->echo.haveDx) {
      f.dxSpreadHz = m.outlook->echo.dxSpreadHz * scale;
      f.dxDelayS = m.outlook->echo.dxDelayS;
    }
  }
  return f;
}
