/*
 * Copies one station's coordinates into the pair N, E, replacing what was there.
 */
#include "tables/observer.h"

#include "core/state.h"

void ObserveHome() {
  state.N = state.N1;
  state.E = state.E1;
}

void ObserveDX() {
  state.N = state.N2;
  state.E = state.E2;
}
