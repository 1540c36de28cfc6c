#pragma once
// Astronomy working set and constants (radians, hours, metres per second).
#include <array>

#include "shared/pstring.h"

// The compact theory's own working values (EL, AZ, CE, LH, EW, EN, MM, MS, D,
// SI, CO, TH) live in its state (astro/classic_state.h), not here: what stays
// is what the screens show, the tables' time scales, and the copies the
// screens keep of the seam's results.
struct AstroState {
  // Constants set at start.
  double TP = 0, PT = 0, RD = 0, DR = 0, C1 = 0, S1 = 0;

  double D1 = 0, D2 = 0, DB = 0, DC = 0, DE = 0, DN = 0, DV = 0;
  double GH = 0, GM = 0, GS = 0, KT = 0, HR = 0, MT = 0;
  double P1 = 0, PO = 0, RA = 0, RO = 0, SE = 0, TM = 0, OG = 0, EDN = 0;
  double MAZ = 0, MEL = 0, SEL = 0, SAZ = 0, SRA = 0, SDC = 0, SGH = 0, MRA = 0, MDC = 0, MGH = 0;
  double HMEL = 0, HMAZ = 0, DXEL = 0, DXAZ = 0;
  double EL0 = 0, EL1 = 0, EL2 = 0, EL3 = 0;
  double AZ0 = 0, AZ1 = 0, AZ2 = 0, AZ3 = 0, AZ4 = 0;
  double SSEL = 0, SSAZ = 0, SSGH = 0, SSRA = 0, SSDC = 0;

  // Time texts of one row: hhmm of UTC, home and DX local time, and the local
  // date markers ('+' day after the UTC date, '-' day before, ' ' same day).
  PString<4> GMT_TIME, LOCAL_TIME, DXLOCAL_TIME;
  char LSST = ' ', DXLST = ' ';

  // Sky table of EME1.DAT, indices 1..50 (0 unused): right ascension break
  // points in hours, temperature for the low bands and for 432 MHz and up.
  std::array<double, 51> H{}, H1{}, H2{};
  // Sky temperature column text: the temperature, " Sun" or " Ecl".
  PString<4> SKT;

  PString<20> PeriodS;
  int iword = 0;
};
