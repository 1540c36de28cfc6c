#pragma once
// The two numbers the source list and the spatial offsets show for the home
// station after a moment calculation, in degrees: EL0 and AZ0 are elevation
// and azimuth on an Az-El mount (AntennaeMount 1), declination and hour angle
// (kept in MDC and MGH) on any other.

void MountPosition();
