// Date entry actions not built yet; removed when they land.
#include "core/date_entry.h"
#include "core/notice.h"
#include "core/state.h"

void Day_Data() {
  NotYetAvailable("Date entry");
  state.ExitOut = 1;
}
void TimeAdjust() { NotYetAvailable("Change Computer Time"); }
void ComputerChange() { NotYetAvailable("UTC/Local Computer Time"); }
