#include "printer/heading.h"

#include "printer/print_job.h"
#include "shared/state.h"

void PrintHeading(std::span<const std::string> lines) {
  for (const std::string& line : lines) PrinterLine(line);
  state.PCOUNT = static_cast<int16_t>(state.PCOUNT + static_cast<int>(lines.size()));
}
