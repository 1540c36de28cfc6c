#include "planner/planner_print.h"

#include "planner/planner_text.h"
#include "printer/page.h"
#include "printer/print_job.h"
#include "printer/printer_notice.h"
#include "shared/state.h"

void PrintPlannerPage(const PlannerPicture& chart) {
  auto& s = state;
  PrintError();
  if (s.PP == 0) return;
  StartPrintedReport({.usesPageLineCount = false, .headingLines = chart.headingRows});
  StartPrinterPage();
  for (const PictureRow& row : chart.rows) {
    PageBreakBeforeLine();
    PrinterLine(RowText(row));
    ++s.PCOUNT;
  }
  if (s.PP > 0) FeedToPageEnd();
}
