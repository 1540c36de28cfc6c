// Menu actions of this folder that are not built yet; removed when they land.
#include "core/notice.h"
#include "performance/performance.h"

void EME_Calc() { NotYetAvailable("EME Budget Calculator"); }
void YNoise() { NotYetAvailable("Y Factor Calculator"); }
