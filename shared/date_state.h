#pragma once
// Date and time working set of the date entry and the calendar routines.
#include <cstdint>

#include "shared/pstring.h"

struct DateState {
  uint16_t CYear = 0, CMonth = 0, CDay = 0, CHour = 0;  // read from the computer clock
  PString<9> MonthString;
  int16_t DAYSELECT = 0;
  double DT1 = 0, DY = 0, YR = 0, MN = 0, EMN = 0, NDY = 0, DDY = 0, TTT1 = 0, TTYR = 0;
  double TempNDY = 0, TempMN = 0, TempEMN = 0;
  PString<15> S;  // start-time digits as typed
};
