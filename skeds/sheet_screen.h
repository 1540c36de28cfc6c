#pragma once
// The sked sheet on the console, opened from the window planner's cursor:
// the sheet's heading on every page, its periods a page at a time, F10 to
// print it, Escape back.
#include <string>
#include <vector>

#include "console/keyboard.h"
#include "skeds/sked_sheet.h"

struct SheetView {
  std::vector<std::string> heading;  // to the column units, on every page
  std::vector<std::string> body;     // a line a period
  int first = 0;                     // the body line at the top of the page
  std::string notice;
  bool refused = false;
};

enum class SheetStep : uint8_t { Stay, Back };

// The sheet for the window of the stations in force that holds minute
// `minute` of day dn, or the next, with the period and sequence settings,
// under the operator's sky as the planner counts it (none: the tables' rule
// alone).
SheetView OpenSheetView(double dn, int minute, double minElDeg, const OperatorSky* sky);
void DrawSheet(const SheetView& view);
SheetStep SheetKey(SheetView& view, KeyType key);

void Sked_Sheet(double dn, int minute, double minElDeg, const OperatorSky* sky);
