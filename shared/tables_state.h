#pragma once
// Report working set of the planning tables and the drawing characters.
#include <cstdint>

#include "shared/pstring.h"

struct TablesState {
  int16_t PageLines = 0, PageLineCount = 0;
  int16_t COUNT = 0, SCOUNT = 0, PCOUNT = 0, CountClear = 0;
  int16_t SS = 0, FLAG = 0, nn = 0, nn1 = 0;
  char tt = 0;       // character Line2 repeats
  PString<255> W;    // weekday name of the day heading (Day_of_Week)
  // Drawing characters (code page 437), set at start.
  char A2 = 0, A3 = 0, A4 = 0, A5 = 0, A6 = 0, A7 = 0, A8 = 0, A9 = 0, A10 = 0, A11 = 0, A12 = 0;
  char A13 = 0, A14 = 0, A15 = 0, A16 = 0, A17 = 0, A18 = 0, A19 = 0, A20 = 0, A21 = 0, A22 = 0;
  char A23 = 0, A24 = 0, A26 = 0, A27 = 0, A28 = 0, A29 = 0, A30 = 0, A31 = 0, A32 = 0;
};
