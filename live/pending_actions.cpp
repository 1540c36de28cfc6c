// Menu actions of this folder that are not built yet; each is removed from
// here when its screen lands.
#include "core/notice.h"
#include "live/live.h"

void Track() { NotYetAvailable("Real Time Track"); }
void SourceCalc() { NotYetAvailable("Current Source Positions"); }
void SpatialCalc() { NotYetAvailable("World Spatial Offsets"); }
