#include "live/qth_convert.h"

#include "core/state.h"

void QTHConvert() {
  state.T1 = state.LAD;
  state.T2 = state.LAM;
  state.T3 = state.Lase;
  state.N = (state.T1 + state.T2 / 60 + state.T3 / 3600) * state.DR;
  if (state.LAS == 'S' || state.LAS == 's') state.N = -state.N;
  state.N2 = state.N;
  state.T1 = state.LOD;
  state.T2 = state.LOM;
  state.T3 = state.Lose;
  state.E = (state.T1 + state.T2 / 60 + state.T3 / 3600) * state.DR;
  if (state.LOS == 'W' || state.LOS == 'w') state.E = -state.E;
  state.E2 = state.E;
}
