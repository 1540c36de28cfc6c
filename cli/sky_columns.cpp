#include "cli/sky_columns.h"

#include "horizon/visibility.h"

Value HomeElevation(const OperatorSky& sky, double trueElDeg) {
  return rec::Degrees(HomeElevationDeg(sky, trueElDeg));
}

void AddSkyColumns(Record& r, const OperatorSky& sky, double trueElDeg, double azimuthDeg, bool up) {
  r.push_back({"horizon_el_deg", rec::Degrees(HorizonElevationDeg(sky, azimuthDeg))});
  r.push_back({"visible", rec::Text(up && HomeVisible(sky, trueElDeg, azimuthDeg) ? "yes" : "no")});
}
