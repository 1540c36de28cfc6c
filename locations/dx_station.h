#pragma once
// Everything of the DX station in force that a choice, a grid conversion or
// the test data of the distance calculator can change, so that a screen the
// user backs out of can give the DX station back exactly as it was.
#include "shared/state.h"

struct DxStationCopy {
  PString<15> DXQTH;
  PString<8> DXCALL;
  PString<6> DXGrid;
  PString<255> DataCallSign;
  Integer DXLAD, DXLAM, DXLase, DXLOD, DXLOM, DXLose;
  char DXLAS, DXLOS;
  Integer DXSelected;
  bool LocationSelected, InvalidDXTime;
  Real DXGMT, N2, E2, N, E, T1, T2, T3, OG;

  static DxStationCopy Take() {
    const auto& s = state;
    return {s.DXQTH,  s.DXCALL,     s.DXGrid,           s.DataCallSign,  s.DXLAD, s.DXLAM, s.DXLase, s.DXLOD,
            s.DXLOM,  s.DXLose,     s.DXLAS,            s.DXLOS,         s.DXSelected, s.LocationSelected,
            s.InvalidDXTime, s.DXGMT, s.N2, s.E2, s.N, s.E, s.T1, s.T2, s.T3, s.OG};
  }
  void Restore() const {
    auto& s = state;
    s.DXQTH = DXQTH, s.DXCALL = DXCALL, s.DXGrid = DXGrid, s.DataCallSign = DataCallSign;
    s.DXLAD = DXLAD, s.DXLAM = DXLAM, s.DXLase = DXLase, s.DXLOD = DXLOD, s.DXLOM = DXLOM, s.DXLose = DXLose;
    s.DXLAS = DXLAS, s.DXLOS = DXLOS, s.DXSelected = DXSelected;
    s.LocationSelected = LocationSelected, s.InvalidDXTime = InvalidDXTime;
    s.DXGMT = DXGMT, s.N2 = N2, s.E2 = E2, s.N = N, s.E = E, s.T1 = T1, s.T2 = T2, s.T3 = T3, s.OG = OG;
  }
};
