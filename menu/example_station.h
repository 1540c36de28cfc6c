#pragma once
// The made-up home station of the shipped settings (data/EME0.DAT), which a
// new operator starts from. While it is still in force the main screen says
// where to set one's own: every figure would otherwise be for its place.
#include "shared/state.h"

// The example's call sign or its position is the home station in `s`.
bool IsExampleStation(const CoreState& s);

// The hint's text and row; the row is free on the main screen with any
// pull-down open.
inline constexpr const char* kExampleStationHint =
    "Example station: set yours in General Setup, Home Location Change, then Save";
inline constexpr int kExampleStationHintRow = 23;

// The hint while the example is in force (the bar's redraw blanks the row
// first).
void DrawExampleStationHint();
