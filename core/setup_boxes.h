#pragma once
// The small entry boxes of the set-up menu. Each draws its box, reads the new
// value with NumberCheck (Escape keeps the old one) and returns; rebuilding
// the menu is the caller's work.

// Calculation interval in minutes, 1 to 1440.
void IntervalEntry();
// Antenna beam width in degrees, up to 99.9.
void BeamWidthEntry();
// Top margin, bottom margin and page length of the user-defined printer page.
void UserPrinterLayoutBox();
