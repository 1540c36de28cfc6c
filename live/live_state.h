#pragma once
// State of the live displays: the target source and the track screen.
#include <cstdint>

#include "core/pstring.h"

struct LiveState {
  int16_t Source = 0;
  PString<12> SourceName;
  int16_t Cal = 0, SFlag = 0, Position = 0, XC = 0, YC = 0;
};
