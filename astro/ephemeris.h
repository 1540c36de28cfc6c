#pragma once
// Sun and Moon positions from a compact theory (epoch 1980 January 0.0 UT),
// the conversions to right ascension, declination, elevation and azimuth for
// the observer N, E, and the Moon's distance, parallax and radial velocity,
// each over the working values of one calculation (astro/classic_state.h).
// Call order for one moment: DN, GM and GS set (astro/time_scales.h);
// Moon_Position or Sun_Position; Ecliptic_to_Equatorial_Conversion;
// ..._to_Elevation_Conversion; ..._to_Azimuth_Conversion; for the Moon
// Moon_Distance_and_Parallax_correction, Moon_Radial_Velocity and
// Polarisation_offset (astro/polarisation.h).
#include "astro/angles.h"
#include "astro/classic_state.h"
#include "astro/time_scales.h"

// GM, DN -> D, MS, EW, EN (EN always 0).
void Sun_Position(ClassicState& c);
// GM, DN -> D, EW, MM, EN.
void Moon_Position(ClassicState& c);
// A catalogue place of J2000 -> RA (in (0, 2 pi]), DC of the mean equator and
// equinox of the moment DN, GM (rigorous precession).
void Precess_to_Date(ClassicState& c, double ra2000, double dec2000);
// EW, EN -> DC, RA (RA in (0, 2 pi]).
void Ecliptic_to_Equatorial_Conversion(ClassicState& c);
// RA, DC, GS, E, N -> GH, LH, EL (geocentric).
void Equatorial_Coordinates_to_Elevation_Conversion(ClassicState& c);
// LH, DC, N, EL -> AZ in (0, 2 pi] (due north is 2 pi).
void Equatorial_Coordinates_to_Azimuth_Conversion(ClassicState& c);
// MM, EL -> RO (mean distances), CE (elevation seen from the station).
void Moon_Distance_and_Parallax_correction(ClassicState& c);
// MM, RO, LH, N, DC, EL -> DV (m/s, positive while the distance grows).
void Moon_Radial_Velocity(ClassicState& c);
