#pragma once
// A list or a sheet on the printer, a page of its own, the way the planner
// prints its page: the heading lines lead every page.
#include <string>
#include <vector>

enum class PrintOutcome { Off, NotReady, Printed };

PrintOutcome PrintTextPage(const std::vector<std::string>& lines, int headingLines);

// The notice after F10 ("Printer is Off: ...", "List printed to PRINTER.TXT").
std::string PrintNotice(PrintOutcome outcome, const std::string& what);
