#pragma once
// The month the table benchmarks run: December 2001 at 1-minute steps
// (44,640 steps), home near Cambridge, DX near Boston, 144 MHz and a smooth
// sky table.
#include "core/startup.h"
#include "shared/state.h"

inline constexpr int kMonthSteps = 31 * 24 * 60;

inline void SetUpMonthStations() {
  state = SharedState{};
  Set_Values();
  auto& s = state;
  s.CALL = "G4ABC";
  s.QTH = "Cambridge";
  s.LAD = 52, s.LAM = 12, s.Lase = 0, s.LAS = 'N';
  s.LOD = 0, s.LOM = 7, s.Lose = 12, s.LOS = 'E';
  s.N1 = 52.2 * s.DR;
  s.E1 = 0.12 * s.DR;
  s.DXCALL = "W1XYZ";
  s.DXQTH = "Boston";
  s.DXSelected = 1;
  s.DXLAD = 42, s.DXLAM = 21, s.DXLase = 0, s.DXLAS = 'N';
  s.DXLOD = 71, s.DXLOM = 4, s.DXLose = 12, s.DXLOS = 'W';
  s.N2 = 42.35 * s.DR;
  s.E2 = -71.07 * s.DR;
  s.GMT = 0;
  s.DXGMT = -5;
  s.TIME = "Winter";
  s.ComputerTime = 'U';
  s.B = 2;
  s.BAND = -144000000;
  s.BW = 10;
  for (int j = 1; j <= 50; ++j) {
    s.H[j] = j - 1;
    s.H1[j] = 200 + 10 * j;
    s.H2[j] = 20 + j;
  }
}

// The range as the date entry leaves it: 1 to 31 December 2001 from 0000 UTC.
inline void StartOfMonth() {
  auto& s = state;
  s.YR = s.TTYR = 2001;
  s.MN = s.EMN = s.TempMN = s.TempEMN = 12;
  s.DY = s.DDY = 1;
  s.NDY = s.TempNDY = 31;
  s.GM = 1E-13;
  s.DT = 1;
  s.DT1 = 1 / 60.0;
  s.SS = 0;
  s.FinishCalcFlag = 0;
}
