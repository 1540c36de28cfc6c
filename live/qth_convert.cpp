#include "live/qth_convert.h"

#include "core/state.h"
#include "core/station_setup.h"

void QTHConvert() {
  SharedState& s = state;
  s.T1 = s.LAD, s.T2 = s.LAM, s.T3 = s.Lase;
  s.N = DmsToRadians(s.LAD, s.LAM, s.Lase, s.LAS, 'S');
  s.N2 = s.N;
  s.T1 = s.LOD, s.T2 = s.LOM, s.T3 = s.Lose;
  s.E = DmsToRadians(s.LOD, s.LOM, s.Lose, s.LOS, 'W');
  s.E2 = s.E;
}
