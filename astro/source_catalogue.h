#pragma once
// The targets of the source list: the Moon, the Sun and the fixed radio
// sources by Source number, with their names and the catalogue places of the
// fixed ones (right ascension and declination of the mean equator and
// equinox of J2000).
#include <span>
#include <string_view>

struct SourceEntry {
  int source;             // Source number
  std::string_view name;  // SourceName, code page 437
};

// Every target, in the order of the list.
std::span<const SourceEntry> SourceList();
// The entry for a Source number; nullptr when there is none.
const SourceEntry* SourceByNumber(int source);

// The place of Source numbers 3..9 and 12..20 (radians); false for the Moon,
// the Sun and numbers without an entry.
bool Source_Catalogue_Place(int source, double& ra2000, double& dec2000);
