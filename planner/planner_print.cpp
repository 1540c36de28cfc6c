#include "planner/planner_print.h"

#include "planner/planner_text.h"
#include "printer/printer_notice.h"
#include "shared/state.h"
#include "tables/printer_page.h"
#include "tables/report.h"

void PrintPlannerPage(const PlannerPicture& chart) {
  auto& s = state;
  PrintError();
  if (s.PP == 0) return;
  SetPageRules({.usesPageLineCount = false, .headingLines = chart.headingRows});
  s.PrinterPageTop = true;
  s.PCOUNT = 1;
  StartPrinterPage();
  for (const PictureRow& row : chart.rows) {
    PageBreakBeforeLine();
    PrinterLine(RowText(row));
    ++s.PCOUNT;
  }
  if (s.PP > 0) FeedToPageEnd();
}
