#include "printer/page.h"

#include <algorithm>

#include "printer/print_job.h"
#include "shared/state.h"

namespace {

// Where the report stands on its paper.
struct Paper {
  PageRules rules;
  // At the top of a fresh page whose top margin is not yet printed (at the
  // start of a report and after a page was fed out).
  bool pageTop = true;
};
Paper paper;

void PrintTopMargin() {
  if (paper.pageTop) {
    PrinterBlankLines(CurrentPageLayout().top);
    paper.pageTop = false;
  }
  state.PCOUNT = 1;
}

}  // namespace

void StartPrintedReport(const PageRules& rules) {
  paper.rules = rules;
  paper.pageTop = true;
  state.PCOUNT = 1;
}

PageLayout CurrentPageLayout() {
  const auto& s = state;
  const int top = std::max<int>(s.TopMargin, 0);
  const int bottom = std::max<int>(s.BottomMargin, 0);
  // The break comes when PCOUNT reaches PageLength - (TopMargin +
  // BottomMargin), so a page holds one line less than that.
  int content = s.PageLength - (top + bottom) - 1;
  if (paper.rules.usesPageLineCount) content = std::min(content, s.PageLineCount - 1);
  content = std::max(content, paper.rules.headingLines + 1);
  const int total = std::max<int>(s.PageLength, top + content + bottom + 1);
  return {top, content, total};
}

bool PageHasRoom() { return paper.pageTop || state.PCOUNT <= CurrentPageLayout().content; }

void FeedToPageEnd() {
  if (paper.pageTop) return;  // nothing printed on this page yet
  const PageLayout page = CurrentPageLayout();
  const int printed = page.top + state.PCOUNT - 1;
  PrinterBlankLines(std::max(page.total - printed, 0));
  paper.pageTop = true;
  FlushPrintJob();
}

void PageBreakBeforeLine() {
  if (paper.pageTop) {
    PrintTopMargin();
    return;
  }
  if (PageHasRoom()) return;
  FeedToPageEnd();
  PrintTopMargin();
}

void StartPrinterPage() {
  if (state.PCOUNT != 1) FeedToPageEnd();
  PrintTopMargin();
}
