#include "core/station_form.h"

#include <string>

#include "console/colour_roles.h"
#include "console/format.h"
#include "console/screen.h"
#include "core/utc_offset.h"

void DrawStationForm() {
  SingleBox(18, 7, 60, 16, Role::Box);
  XYstring(20, 10, "Call Sign", Role::FormLabel);
  XYstring(41, 10, "UTC Zone", Role::FormLabel);
  XYstring(20, 11, "Location", Role::FormLabel);
  XYstring(20, 12, "Latitude", Role::FormLabel);
  XYstring(20, 13, "Longitude", Role::FormLabel);
  for (int row : {12, 13}) {
    XYstring(36, row, "deg", Role::FormLabel);
    XYstring(43, row, "min", Role::FormLabel);
    XYstring(50, row, "sec", Role::FormLabel);
  }
  XYstring(56, 12, "N/S", Role::FormLabel);
  XYstring(56, 13, "E/W", Role::FormLabel);
  XYstring(25, 15, "Complete each entry with a CR", Role::Note);
}

void ShowStationNames(std::string_view call, double gmt, std::string_view qth) {
  XYstring(32, 10, call, Role::Value);
  XYstring(50, 10, UtcOffsetText(gmt), Role::Value);
  XYstring(32, 11, qth, Role::Value);
}

void ShowStationPosition(const FormPosition& p) {
  XYstring(33, 12, FmtZero(p.latDeg, 2), Role::Value);
  XYstring(40, 12, FmtZero(p.latMin, 2), Role::Value);
  XYstring(47, 12, FmtZero(p.latSec, 2), Role::Value);
  XYstring(54, 12, std::string(1, p.latHemisphere), Role::Value);
  XYstring(32, 13, FmtZero(p.lonDeg, 3), Role::Value);
  XYstring(40, 13, FmtZero(p.lonMin, 2), Role::Value);
  XYstring(47, 13, FmtZero(p.lonSec, 2), Role::Value);
  XYstring(54, 13, std::string(1, p.lonHemisphere), Role::Value);
}
