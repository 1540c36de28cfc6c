#include "skeds/sked_dx.h"

#include "locations/grid.h"
#include "locations/locator_place.h"
#include "shared/state.h"

SkedHome HomeOfState() {
  const auto& s = state;
  return {s.CALL.str(), GridDisplayForm(QTHToGrid({s.LOD, s.LOM, s.Lose, s.LOS}, {s.LAD, s.LAM, s.Lase, s.LAS}))};
}

SkedHome DxOfState() {
  const auto& s = state;
  return {s.DXCALL.str(),
          GridDisplayForm(QTHToGrid({s.DXLOD, s.DXLOM, s.DXLose, s.DXLOS}, {s.DXLAD, s.DXLAM, s.DXLase, s.DXLAS}))};
}

void UseSkedStationAsDX(const SkedStation& st) {
  auto& s = state;
  const Dms lat = DmsOfDegrees(st.where.lat * s.RD, 'N', 'S');
  const Dms lon = DmsOfDegrees(st.where.lon * s.RD, 'E', 'W');
  const bool fromList = st.source == "call list";
  s.DXCALL = st.call;
  s.DXQTH = st.location.empty() ? st.grid : st.location;
  s.DXLAD = lat.deg, s.DXLAM = lat.min, s.DXLase = lat.sec, s.DXLAS = lat.hemi;
  s.DXLOD = lon.deg, s.DXLOM = lon.min, s.DXLose = lon.sec, s.DXLOS = lon.hemi;
  s.N2 = st.where.lat;
  s.E2 = st.where.lon;
  s.DXHeight = st.where.height;
  s.DXSelected = 1;
  s.InvalidDXTime = !st.zoneHours;
  s.DXGMT = st.zoneHours.value_or(0);
  s.DXGrid = st.grid;
  s.LocationSelected = fromList;
  s.DataCallSign = fromList ? st.call : "";
}
