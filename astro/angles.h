#pragma once
// Angle helpers of the whole program: four-quadrant arc tangent, tangent,
// radians to degrees for display, reduction into one turn.

struct ClassicState;

// The constants of the whole astronomy. The compact theory takes them from
// here; Set_Astro_Constants gives the screens the same in the shared state.
namespace astro_constants {
inline constexpr double TP = 6.283185307;    // 2 pi
inline constexpr double PT = 1.570796327;    // pi / 2
inline constexpr double RD = 57.29577951;    // degrees per radian
inline constexpr double DR = 0.01745329252;  // radians per degree
inline constexpr double C1 = 0.91746406;     // cosine of the obliquity of the ecliptic
inline constexpr double S1 = 0.397818675;    // its sine
}  // namespace astro_constants

// TP, PT, RD, DR and the obliquity's sine S1 and cosine C1 into the shared state.
void Set_Astro_Constants();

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
