#pragma once
// The EME budget screen: two stations' inputs edited in place, all four
// signal-to-noise results recomputed after every change. EME_Calc itself is
// declared with the other menu actions in performance/performance.h.

// Clears the screen and draws the table frame.
void Format5();
// Title, column headings, row labels, key legend and the band box.
void Header5();
// Writes the band label at the cursor, takes the band's path loss and sky
// temperature, computes every result and draws all values of both stations.
void BudgetFreq();
