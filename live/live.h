#pragma once
// Live displays started from the menus.
void Track();        // real-time track
void SourceCalc();   // current source positions and the choice of target
void SpatialCalc();  // world spatial offsets
