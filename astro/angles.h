#pragma once
// Angle helpers of the whole program: four-quadrant arc tangent, tangent,
// radians to degrees for display, reduction into one turn.
#include "shared/astro_constants.h"

struct ClassicState;

// SI, CO -> TH in (-pi, pi]; both 0 sets SI to 0.00001 (result pi / 2).
void ARC_TAN_Routine(ClassicState& c);
// sin(x) / cos(x).
double TAN(double x);
// Radians to degrees with two decimals: int(100 * RD * x + 0.5) / 100, int
// truncating toward zero (so negatives are not rounded to the nearest).
double FNA(double x);
// The same angle in [0, 2 pi).
double FNB(double x);
// One decimal, no unit change: int(10 * x + 0.5) / 10.
double FND(double x);
// sqrt(1 - s * s), 0 where rounding takes 1 - s * s a hair below zero.
double CosFromSin(double s);
