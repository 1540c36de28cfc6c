#pragma once
// The station the position conversions work for (N, E).
void ObserveHome();  // the home station (N1, E1)
void ObserveDX();    // the DX station (N2, E2)
