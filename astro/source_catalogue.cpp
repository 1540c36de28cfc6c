#include "astro/source_catalogue.h"

#include <erfa.h>
#include <erfam.h>

namespace {

// Every target of the list: its Source number and its name (SourceName).
constexpr SourceEntry kSources[] = {
    {1, "Moon"},
    {2, "Sun"},
    {3, "Aquarius"},
    {4, "Leo"},
    {5, "Pictor"},
    {6, "Cassiopeia"},
    {7, "Sagittarius"},
    {8, "Cygnus"},
    {9, "\xEAM17"},
    {12, "P1641"},
    {13, "P1831"},
    {14, "P1858"},
    {15, "P1354"},
    {16, "Orion M42"},
    {17, "Taurus A"},
    {18, "Centaurus A"},
    {19, "Virgo"},
    {20, "Perseus A"},
};

struct Entry {
  int source;
  double ra, dec;  // degrees
  bool b1950;      // given for the equinox B1950 (FK4): turned to J2000 on use
};

// Radio sources from SIMBAD, pulsars from the ATNF pulsar catalogue (J2000).
// The quiet regions are broad patches of cold sky with no catalogue place,
// and P1354-62 could not be confirmed: those keep the list's own places, which
// are of B1950 like the list's other entries.
constexpr Entry kCatalogue[] = {
    {3, 337.5, 0, true},             // Aquarius, quiet region
    {4, 142.5, 40, true},            // Leo, quiet region
    {5, 82.5, -45, true},            // Pictor, quiet region
    {6, 350.8500, 58.8150, false},   // Cassiopeia A, 23 23 24.0 +58 48 54
    {7, 266.4168, -29.0078, false},  // Sagittarius A*, 17 45 40.04 -29 00 28.2
    {8, 299.8682, 40.7339, false},   // Cygnus A, 19 59 28.36 +40 44 02.1
    {9, 275.1083, -16.1767, false},  // M17, 18 20 26 -16 10 36
    {12, 251.2053, -45.9860, false},  // PSR B1641-45 = J1644-4559, 16 44 49.28 -45 59 09.5
    {13, 278.4245, -3.6512, false},   // PSR B1831-03 = J1833-0338, 18 33 41.89 -03 39 04.3
    {14, 285.3824, 3.5183, false},    // PSR B1858+03 = J1901+0331, 19 01 31.78 +03 31 06
    {15, 13.91 * 15, -62.216, true},  // P1354-62, the list's place
    {16, 83.8221, -5.3911, false},    // Orion nebula M42, 05 35 17.3 -05 23 28
    {17, 83.6331, 22.0145, false},    // Taurus A (Crab nebula), 05 34 31.94 +22 00 52.2
    {18, 201.3651, -43.0191, false},  // Centaurus A, 13 25 27.6 -43 01 09
    {19, 187.7059, 12.3911, false},   // Virgo A (M87), 12 30 49.42 +12 23 28.0
    {20, 49.9507, 41.5117, false},    // Perseus A (NGC 1275), 03 19 48.16 +41 30 42.1
};

}  // namespace

std::span<const SourceEntry> SourceList() { return kSources; }

const SourceEntry* SourceByNumber(int source) {
  for (const SourceEntry& e : kSources) {
    if (e.source == source) return &e;
  }
  return nullptr;
}

bool Source_Catalogue_Place(int source, double& ra2000, double& dec2000) {
  for (const Entry& e : kCatalogue) {
    if (e.source != source) continue;
    ra2000 = e.ra * ERFA_DD2R;
    dec2000 = e.dec * ERFA_DD2R;
    if (e.b1950) eraFk45z(ra2000, dec2000, 1950.0, &ra2000, &dec2000);
    return true;
  }
  return false;
}
