#pragma once
// State of the live displays: the target source, the track screen and the
// large digit display.
#include <cstdint>

#include "shared/pstring.h"

struct LiveState {
  int16_t Source = 0;
  PString<12> SourceName;
  int16_t Cal = 0, SFlag = 0, Position = 0, XC = 0, YC = 0;

  // Digits of the two angles shown in large digits: left hundreds to
  // hundredths, right tens to hundredths.
  int16_t AI1 = 0, AI2 = 0, AI3 = 0, AI4 = 0, AI5 = 0;
  int16_t EI1 = 0, EI2 = 0, EI3 = 0, EI4 = 0;
  double AzReal = 0, ElReal = 0;  // the angles in hundredths
  PString<255> TempString;
  PString<6> TempAz;
  PString<5> TempEl;

  PString<8> GridLabel;  // call sign of a DX station chosen on the track screen
};
