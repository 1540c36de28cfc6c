#pragma once
// The machinery every planning table shares: the screen pager, the
// completion prompt, horizontal line drawing and the printer.
#include <string_view>

// Screen pager, called right after a row has been written and COUNT and
// CountClear advanced: pauses at the bottom of a page unless scrolling
// continuously or printing. Escape there sets FinishCalcFlag.
void SCROLL();

// Completion prompt: feeds the printer page out, then waits for '+' (one
// more day), '-' (the day before the last one shown) or Escape (end).
void Completed_Calc();

// Writes the character tt nn1 times at the cursor; nn ends as the count.
void Line2();

// While a table runs, printing goes through a print job: the file stays open
// and takes the text a page at a time. BeginPrintJob starts one when printing
// is on; FlushPrintJob writes what it gathered (each finished page and
// heading); EndPrintJob flushes and closes it, before the table waits for a
// key and when it stops. A failed flush turns printing off with the notice,
// as a failed line does.
void BeginPrintJob();
void FlushPrintJob();
void EndPrintJob();

// Appends one line (code page 437, without its line end) to the printer
// while printing is on. A failed write turns printing off with the notice,
// leaving the screen as it was; the caller's table goes on on the screen.
void PrinterLine(std::string_view line);
// The same for a number of empty lines.
void PrinterBlankLines(int count);

// While a sink is set, the printer lines go to it instead of the printer
// file: the command line writes the printed rows to its standard output.
// Null puts the printer back.
using PrinterSink = void (*)(std::string_view line);
void SetPrinterSink(PrinterSink sink);
