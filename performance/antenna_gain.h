#pragma once
// Antenna gain and -3 dB beam widths, related by the approximation
// gain = 32027 / (E-plane width x H-plane width), widths in degrees.
#include <optional>

// The beam width (degrees) of a symmetric antenna of that gain (dBi).
double BeamWidthOfGain(double gainDbi);

// The gain (dBi) of an antenna with those two beam widths; none unless both
// widths are positive.
std::optional<double> GainOfBeamWidths(double ePlaneDeg, double hPlaneDeg);
