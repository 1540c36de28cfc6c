#pragma once
// Rows of the sked screens: a text in the colours of a role across a whole
// row, and the key hints of the bottom row in the planner's colours.
#include <string>
#include <utility>
#include <vector>

#include "console/colour_roles.h"

// The text from column 1 of row y, the rest of the row blank (cut at 80).
void ShowRow(int y, const std::string& text, Role role);

// "[Key]" as a key, its meaning as what the key does, one blank between hints.
using KeyHints = std::vector<std::pair<std::string, std::string>>;
void ShowHints(int y, const KeyHints& hints);
