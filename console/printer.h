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
