#include "live/mount_position.h"

#include "astro/angles.h"
#include "shared/state.h"

void MountPosition() {
  if (state.AntennaeMount == 1) {
    state.EL0 = FNA(state.MEL);
    state.AZ0 = FNA(state.MAZ);
  } else {
    state.MDC = state.DC;
    state.MGH = state.GH;
    state.EL0 = FNA(state.MDC);
    state.AZ0 = FNA(state.MGH);
  }
}
