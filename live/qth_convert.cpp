#include "live/qth_convert.h"

#include "core/state.h"
#include "core/station_setup.h"

void QTHConvert() {
  HomeDmsToNE();
  state.N2 = state.N;
  state.E2 = state.E;
}
