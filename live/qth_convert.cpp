#include "live/qth_convert.h"

#include "core/station_setup.h"
#include "shared/state.h"

void QTHConvert() {
  HomeDmsToNE();
  state.N2 = state.N;
  state.E2 = state.E;
}
