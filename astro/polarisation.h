#pragma once
// Parallactic angle of the Moon and the spatial polarisation offset between
// two stations.

struct ClassicState;

// LH, DC, N, EL -> PO, the parallactic angle in (-pi, pi].
void Polarisation_offset(ClassicState& c);

// Display form of an offset P1 - PO (radians): FNA degrees folded into
// (-90, 90], as the screens print it (3 wide, no decimals).
double Polarisation_Display(double po);
