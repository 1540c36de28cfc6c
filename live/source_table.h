#pragma once
// The source screen's list: for each target of the source list (its number
// and name are the catalogue's, astro/source_catalogue.h) the key that
// chooses it, its row, its key label and its line in the role of its kind of source.
#include <span>
#include <string_view>

#include "console/colour_roles.h"
#include "console/keyboard.h"

struct SourceLine {
  KeyType key;
  int source;             // Source number
  int row;                // row of the list
  std::string_view label; // key label in white
  std::string_view line;  // list line in its role
  Role role;
};

std::span<const SourceLine> SourceLines();

// The line for a Source number or a key; nullptr when there is none.
const SourceLine* SourceLineByNumber(int source);
const SourceLine* SourceLineByKey(KeyType key);
