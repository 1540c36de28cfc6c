#include "core/home_buffer.h"

#include "shared/state.h"

void CopyHomeToTemp() {
  SharedState& s = state;
  s.TempCALL = s.CALL;
  s.TempGMT = s.GMT;
  s.TempQTH = s.QTH;
  s.TempLAD = s.LAD, s.TempLAM = s.LAM, s.TempLase = s.Lase, s.TempLAS = s.LAS;
  s.TempLOD = s.LOD, s.TempLOM = s.LOM, s.TempLose = s.Lose, s.TempLOS = s.LOS;
}

void CopyTempToHome() {
  SharedState& s = state;
  s.CALL = s.TempCALL;
  s.GMT = s.TempGMT;
  s.QTH = s.TempQTH;
  s.LAD = s.TempLAD, s.LAM = s.TempLAM, s.Lase = s.TempLase, s.LAS = s.TempLAS;
  s.LOD = s.TempLOD, s.LOM = s.TempLOM, s.Lose = s.TempLose, s.LOS = s.TempLOS;
}
