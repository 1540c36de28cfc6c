#pragma once
// The constants of the whole astronomy. The compact theory takes them from
// here, and the start values of the shared state give the screens the same
// (TP, PT, RD, DR, C1, S1).
namespace astro_constants {
inline constexpr double TP = 6.283185307;    // 2 pi
inline constexpr double PT = 1.570796327;    // pi / 2
inline constexpr double RD = 57.29577951;    // degrees per radian
inline constexpr double DR = 0.01745329252;  // radians per degree
inline constexpr double C1 = 0.91746406;     // cosine of the obliquity of the ecliptic
inline constexpr double S1 = 0.397818675;    // its sine
}  // namespace astro_constants
