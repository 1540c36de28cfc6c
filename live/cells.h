#pragma once
// Writing into the live screens without touching cells that already show the
// wanted text: a live loop rewrites its fields on every pass, and a field that
// did not change must leave the grid (and so the terminal) alone.
#include <string_view>

#include "console/colour_roles.h"

// True when the grid shows text from (x, y) in attribute attr.
bool CellsShow(int x, int y, std::string_view text, int attr);

// Writes text at (x, y) in the current text colour through ordinary console
// output, unless the grid already shows it.
void WriteAt(int x, int y, std::string_view text);

// The same in the colours of a role, which stay the current colours.
void WriteAt(int x, int y, std::string_view text, Role role);
