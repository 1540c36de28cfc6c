#include "console/printer.h"

#include <cstdio>

#include "console/cp437.h"

namespace {
std::string path = "PRINTER.TXT";
}

void SetPrinterPath(const std::string& p) { path = p; }
const std::string& PrinterPath() { return path; }

bool PrinterReady() {
  std::FILE* f = std::fopen(path.c_str(), "ab");
  if (!f) return false;
  return std::fclose(f) == 0;
}

bool PrinterWrite(std::string_view text) {
  std::FILE* f = std::fopen(path.c_str(), "ab");
  if (!f) return false;
  const std::string utf8 = Cp437ToUtf8(text);
  const bool written = std::fwrite(utf8.data(), 1, utf8.size(), f) == utf8.size();
  const bool closed = std::fclose(f) == 0;
  return written && closed;
}
