#pragma once
// The targets of the source list: the Moon, the Sun and the fixed radio
// sources, with the key that chooses each on the source screen.
#include <span>
#include <string_view>

#include "console/colors.h"
#include "console/keyboard.h"

struct SourceEntry {
  KeyType key;
  int source;             // Source number
  int row;                // row of the list
  std::string_view label; // key label in white
  std::string_view line;  // list line in its colour
  Color colour;
  std::string_view name;  // SourceName
};

std::span<const SourceEntry> SourceList();

// The entry for a Source number or a key; nullptr when there is none.
const SourceEntry* SourceByNumber(int source);
const SourceEntry* SourceByKey(KeyType key);
