#pragma once
// One second's feed figures from what the live front ends have worked out:
// the target as the home station's mount sees it, and for the Moon the DX
// station's view, the Doppler shifts and the moment's outlook. The Doppler
// shifts are worked at the band; the feed gives them, and the spread, at the
// frequency in use.
#include <string>

#include "feed/feed_record.h"
#include "planner/moment_outlook.h"

struct FeedMoment {
  std::string utc, target;
  double az = 0, el = 0;  // radians, the home station's target
  // The Moon's figures, with its outlook; the DX station's when haveDx.
  const MomentOutlook* outlook = nullptr;
  double echoDopplerHz = 0, dxDopplerHz = 0;  // at the band
  bool haveDx = false;
  double dxAz = 0, dxEl = 0;  // radians
  double band = 0;            // BAND the figures were worked at (minus the frequency in hertz)
  double frequencyHz = 0;     // in use: the radio's, or the band's
  bool following = false;
};

FeedFigures FeedFiguresOf(const FeedMoment& m);
