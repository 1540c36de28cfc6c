#pragma once
// Catalogue places of the fixed sources of the source list: right ascension
// and declination of the mean equator and equinox of J2000.

// The place of Source numbers 3..9 and 12..20 (radians); false for the Moon,
// the Sun and numbers without an entry.
bool Source_Catalogue_Place(int source, double& ra2000, double& dec2000);
