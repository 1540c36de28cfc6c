#pragma once
// One second's feed figures from what the live front ends have worked out:
// the target as the home station's mount sees it, and for the Moon the
// seam's view and the moment's outlook. The seam works its Doppler shifts at
// the band; the feed gives them, and the spread, at the frequency in use.
#include <string>

#include "astro/ephemeris_model.h"
#include "feed/feed_record.h"
#include "planner/moment_outlook.h"

struct FeedMoment {
  std::string utc, target;
  double az = 0, el = 0;  // radians, the home station's target
  // The Moon's view and outlook (both or neither), with the DX station's
  // figures when the view has them.
  const MoonView* moon = nullptr;
  const MomentOutlook* outlook = nullptr;
  bool haveDx = false;
  double band = 0;         // BAND the view was worked at (minus the frequency in hertz)
  double frequencyHz = 0;  // in use: the radio's, or the band's
  bool following = false;
};

FeedFigures FeedFiguresOf(const FeedMoment& m);
