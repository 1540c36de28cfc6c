#include "core/station_form.h"

#include <string>

#include "console/colors.h"
#include "console/format.h"
#include "console/screen.h"
#include "core/utc_offset.h"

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

void ShowStationNames(std::string_view call, double gmt, std::string_view qth) {
  XYstring(32, 10, call, Yellow, Black);
  XYstring(50, 10, UtcOffsetText(gmt), Yellow, Black);
  XYstring(32, 11, qth, Yellow, Black);
}

void ShowStationPosition(const FormPosition& p) {
  XYstring(33, 12, FmtZero(p.latDeg, 2), Yellow, Black);
  XYstring(40, 12, FmtZero(p.latMin, 2), Yellow, Black);
  XYstring(47, 12, FmtZero(p.latSec, 2), Yellow, Black);
  XYstring(54, 12, std::string(1, p.latHemisphere), Yellow, Black);
  XYstring(32, 13, FmtZero(p.lonDeg, 3), Yellow, Black);
  XYstring(40, 13, FmtZero(p.lonMin, 2), Yellow, Black);
  XYstring(47, 13, FmtZero(p.lonSec, 2), Yellow, Black);
  XYstring(54, 13, std::string(1, p.lonHemisphere), Yellow, Black);
}
