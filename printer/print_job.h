#pragma once
// The lines of a printed report. While a report runs, printing goes through
// a print job: the file stays open and takes the text a page at a time.
// BeginPrintJob starts one when printing is on; FlushPrintJob writes what it
// gathered (each finished page and heading); EndPrintJob flushes and closes
// it, before a report waits for a key and when it stops. A failed write or
// flush turns printing off with the notice, leaving the screen as it was;
// the report goes on on the screen.
#include <string_view>

void BeginPrintJob();
void FlushPrintJob();
void EndPrintJob();

// Appends one line (code page 437, without its line end) while printing is on.
void PrinterLine(std::string_view line);
// The same for a number of empty lines.
void PrinterBlankLines(int count);
