#pragma once
// Keys of a whole session, starting from the menu bar. The Locations menu
// comes back on the line last used, so the script keeps count of it.
#include "console/pckeys.h"
#include "tests/menu/selvcore_harness.h"

class Session {
 public:
  explicit Session(Recorder& k) : keys_(k) {}

  // Runs Locations line `line`; the menu then stays open on it.
  void LocationsLine(int line) {
    keys_.Type("l");
    for (int i = 0; i < (line - locationsLine_ + 10) % 10; ++i) keys_.Ext(scan::Down);
    keys_.Enter();
    locationsLine_ = line;
  }
  void BackToBar() { keys_.Esc(); }
  // The track screen's F3 box on the given step (0 call sign, 1 database,
  // 2 grid square).
  void TrackF3(int step) {
    keys_.Type("c").Type("r").Ext(scan::F(3));
    for (int i = 0; i < step; ++i) keys_.Type(" ");
    keys_.Enter();
  }
  // From the track screen back to the bar.
  void LeaveTrack() { keys_.Esc().Esc(); }
  Recorder& keys() { return keys_; }

 private:
  Recorder& keys_;
  int locationsLine_ = 1;
};
