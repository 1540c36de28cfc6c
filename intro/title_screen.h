#pragma once
// The title screen: antennas, emblem, the product name in block glyphs and
// the version; waits for one keystroke.
void Intro();
