#pragma once
// Rows of the sked screens: a text in a colour across a whole row, and the
// key hints of the bottom row in the planner's colours.
#include <string>
#include <utility>
#include <vector>

#include "console/colors.h"

// The text from column 1 of row y, the rest of the row blank (cut at 80).
void ShowRow(int y, const std::string& text, Color fg, Color bg = Black);

// "[Key]" in white, its meaning in yellow, one blank between hints.
using KeyHints = std::vector<std::pair<std::string, std::string>>;
void ShowHints(int y, const KeyHints& hints);
