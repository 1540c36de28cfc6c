// Menu actions of this folder that are not built yet; each is removed from
// here when its table lands.
#include "core/notice.h"
#include "tables/tables.h"

void Home_Moon_Calc() { NotYetAvailable("Moon Position"); }
void Home_DX_Calc() { NotYetAvailable("Common EME Windows"); }
void Home_Sun_Calc() { NotYetAvailable("Sun Position"); }
