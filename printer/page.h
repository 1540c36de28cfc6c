#pragma once
// Printed page layout of a report, counted in lines. A page is exactly
// PageLength lines: TopMargin empty lines, the content, and empty lines to
// the end of the page (at least BottomMargin + 1). PCOUNT numbers the
// content line about to be printed, from 1 after the top margin.

struct PageRules {
  bool usesPageLineCount = false;  // the common-window and Sun tables also keep below PageLineCount
  int headingLines = 0;            // lines of the report's day heading
};

// A report starts: its rules, and the paper at the top of a fresh page whose
// top margin is still due (PCOUNT = 1).
void StartPrintedReport(const PageRules& rules);

// The layout in effect: margins and content as the settings give them,
// made usable (a page always holds a heading and one row).
struct PageLayout {
  int top;      // empty lines before the content
  int content;  // content lines a page holds
  int total;    // lines of a whole page
};
PageLayout CurrentPageLayout();

// Before a content line: when the page is full, feeds it out and starts the
// next one with its top margin (PCOUNT = 1).
void PageBreakBeforeLine();

// True when the page has room for one more content line.
bool PageHasRoom();

// Empty lines to the end of the current page, and the page to the file; the
// next page's top margin is then still due.
void FeedToPageEnd();

// A day heading starts a new page: feeds out a page in progress, prints the
// top margin and sets PCOUNT to 1.
void StartPrinterPage();
