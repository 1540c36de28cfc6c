// Menu actions of this folder that are not built yet; removed when they land.
#include "core/notice.h"
#include "locations/locations.h"

void Distance() { NotYetAvailable("Grid and Distance Calculator"); }
