#include "core/station_form.h"

#include "console/colors.h"
#include "console/screen.h"

void DrawStationForm() {
  SingleBox(18, 7, 60, 16, Yellow, Black);
  XYstring(20, 10, "Call Sign", Green, Black);
  XYstring(41, 10, "UTC Zone", Green, Black);
  XYstring(20, 11, "Location", Green, Black);
  XYstring(20, 12, "Latitude", Green, Black);
  XYstring(20, 13, "Longitude", Green, Black);
  for (int row : {12, 13}) {
    XYstring(36, row, "deg", Green, Black);
    XYstring(43, row, "min", Green, Black);
    XYstring(50, row, "sec", Green, Black);
  }
  XYstring(56, 12, "N/S", Green, Black);
  XYstring(56, 13, "E/W", Green, Black);
  XYstring(25, 15, "Complete each entry with a CR", White, Black);
}
