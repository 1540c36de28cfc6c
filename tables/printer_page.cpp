#include "tables/printer_page.h"

#include <algorithm>

#include "shared/state.h"
#include "tables/report.h"

namespace {
PageRules current;

void PrintTopMargin() {
  auto& s = state;
  if (s.PrinterPageTop) {
    PrinterBlankLines(CurrentPageLayout().top);
    s.PrinterPageTop = false;
  }
  s.PCOUNT = 1;
}
}  // namespace

void SetPageRules(const PageRules& rules) { current = rules; }

PageLayout CurrentPageLayout() {
  const auto& s = state;
  const int top = std::max<int>(s.TopMargin, 0);
  const int bottom = std::max<int>(s.BottomMargin, 0);
  // The break comes when PCOUNT reaches PageLength - (TopMargin +
  // BottomMargin), so a page holds one line less than that.
  int content = s.PageLength - (top + bottom) - 1;
  if (current.usesPageLineCount) content = std::min(content, s.PageLineCount - 1);
  content = std::max(content, current.headingLines + 1);
  const int total = std::max<int>(s.PageLength, top + content + bottom + 1);
  return {top, content, total};
}

bool PageHasRoom() { return state.PrinterPageTop || state.PCOUNT <= CurrentPageLayout().content; }

void FeedToPageEnd() {
  auto& s = state;
  if (s.PrinterPageTop) return;  // nothing printed on this page yet
  const PageLayout page = CurrentPageLayout();
  const int printed = page.top + s.PCOUNT - 1;
  PrinterBlankLines(std::max(page.total - printed, 0));
  s.PrinterPageTop = true;
  FlushPrintJob();
}

void PageBreakBeforeLine() {
  if (state.PrinterPageTop) {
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
