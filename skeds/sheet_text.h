#pragma once
// The sked sheet as plain ASCII lines of at most 72 columns, to paste into
// an e-mail; the screen and the printer show the same lines.
#include <string>
#include <vector>

#include "skeds/ranking_text.h"
#include "skeds/sked_sheet.h"

struct SheetStations {
  SkedHome home;
  SkedHome dx;
};

std::vector<std::string> SheetLines(const SkedSheet& sheet, const SheetStations& who);

// What the first periods are ("even minutes", ...) for a period setting.
std::string FirstPeriodsText(int period);
// Why the first periods are whose they are.
std::string RuleText(FirstRule rule);
