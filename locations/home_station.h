#pragma once
// Everything of the home station in force that a choice in the Locations menu
// can change, so that a choice the user backs out of gives the home station
// back exactly as it was.
#include "shared/state.h"

struct HomeStationCopy {
  PString<15> QTH, TempQTH;
  PString<8> CALL, TempCALL;
  Integer LAD, LAM, Lase, LOD, LOM, Lose;
  char LAS, LOS;
  Integer TempLAD, TempLAM, TempLase, TempLOD, TempLOM, TempLose;
  char TempLAS, TempLOS;
  Real GMT, TempGMT, N1, E1, N, E, T1, T2, T3, HMHeight;
  Integer HomeSelected;
  bool InvalidHMTime;

  static HomeStationCopy Take() {
    const auto& s = state;
    return {s.QTH,     s.TempQTH,  s.CALL,    s.TempCALL, s.LAD,     s.LAM,      s.Lase,         s.LOD,
            s.LOM,     s.Lose,     s.LAS,     s.LOS,      s.TempLAD, s.TempLAM,  s.TempLase,     s.TempLOD,
            s.TempLOM, s.TempLose, s.TempLAS, s.TempLOS,  s.GMT,     s.TempGMT,  s.N1,           s.E1,
            s.N,       s.E,        s.T1,      s.T2,       s.T3,      s.HMHeight, s.HomeSelected, s.InvalidHMTime};
  }
  void Restore() const {
    auto& s = state;
    s.QTH = QTH, s.TempQTH = TempQTH, s.CALL = CALL, s.TempCALL = TempCALL;
    s.LAD = LAD, s.LAM = LAM, s.Lase = Lase, s.LOD = LOD, s.LOM = LOM, s.Lose = Lose, s.LAS = LAS, s.LOS = LOS;
    s.TempLAD = TempLAD, s.TempLAM = TempLAM, s.TempLase = TempLase, s.TempLOD = TempLOD, s.TempLOM = TempLOM;
    s.TempLose = TempLose, s.TempLAS = TempLAS, s.TempLOS = TempLOS;
    s.GMT = GMT, s.TempGMT = TempGMT, s.N1 = N1, s.E1 = E1, s.N = N, s.E = E, s.T1 = T1, s.T2 = T2, s.T3 = T3;
    s.HMHeight = HMHeight, s.HomeSelected = HomeSelected, s.InvalidHMTime = InvalidHMTime;
  }
};
