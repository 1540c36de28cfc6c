#pragma once
// The printer: printed reports are appended to a text file, translated from
// code page 437 to UTF-8.
#include <string>
#include <string_view>

void SetPrinterPath(const std::string& path);
const std::string& PrinterPath();
// True when the printer file can be opened for appending.
bool PrinterReady();
// Appends the text (code page 437, may hold line ends and form feeds);
// false when the file cannot be opened or written.
bool PrinterWrite(std::string_view text);
// The same for a line and its line end.
bool PrinterWriteLine(std::string_view line);

// A print job keeps the file open and gathers what PrinterWrite is given,
// so that a table is written a page at a time rather than opened, written
// and closed for every line. A write then fails only at a flush.
void PrinterStartJob();
bool PrinterJobRunning();
// Writes what the job has gathered, after opening the file again when its
// name no longer leads to the open one (it was removed or replaced). False
// when the file cannot be opened or written; the gathered text is dropped.
bool PrinterFlush();
// Flushes, closes the file and ends the job; false when the flush failed.
bool PrinterEndJob();
