#pragma once
// The screen machinery every planning table shares: the pager, the
// completion prompt and horizontal line drawing.

// Screen pager, called right after a row has been written and COUNT and
// CountClear advanced: pauses at the bottom of a page unless scrolling
// continuously or printing. Escape there sets FinishCalcFlag.
void SCROLL();

// Completion prompt: feeds the printer page out, then waits for '+' (one
// more day), '-' (the day before the last one shown) or Escape (end).
void Completed_Calc();

// Writes the character tt nn1 times at the cursor; nn ends as the count.
void Line2();
