#include "skeds/text_print.h"

#include <filesystem>

#include "printer/page.h"
#include "printer/print_job.h"
#include "printer/printer_file.h"
#include "printer/printer_notice.h"
#include "shared/state.h"

PrintOutcome PrintTextPage(const std::vector<std::string>& lines, int headingLines) {
  auto& s = state;
  if (s.PP == 0) return PrintOutcome::Off;
  PrintError();
  if (s.PP == 0) return PrintOutcome::NotReady;
  StartPrintedReport({.usesPageLineCount = false, .headingLines = headingLines});
  StartPrinterPage();
  for (const std::string& line : lines) {
    PageBreakBeforeLine();
    PrinterLine(line);
    ++s.PCOUNT;
  }
  if (s.PP > 0) FeedToPageEnd();
  return s.PP > 0 ? PrintOutcome::Printed : PrintOutcome::NotReady;
}

std::string PrintNotice(PrintOutcome outcome, const std::string& what) {
  switch (outcome) {
    case PrintOutcome::Off: return "Printer is Off: [Esc] and [F10] on the date input turn it on";
    case PrintOutcome::NotReady: return "Not printed: the printer is not ready, printing is now Off";
    case PrintOutcome::Printed:
      return what + " printed to " + std::filesystem::path(PrinterPath()).filename().string();
  }
  return {};
}
