#pragma once
// The station set-up values: band table, winter/summer text, the home
// position in radians, and the cycles the set-up menu steps them through.
#include <optional>

#include "core/dms.h"
#include "shared/state.h"

// Operating frequency of band number b (1 to 9) in MHz; none for any other b.
std::optional<int> BandMHz(int b);

// TIME := "Winter" for T = 0, "Summer" for T = 1; other T leave it unchanged.
void Local();
// BAND := minus the frequency of band B in hertz; an unknown B leaves BAND.
void Freq_Band();

// N and E (radians) from the home degrees, minutes, seconds and letters;
// T1..T3 hold the degree fields of each coordinate as it is converted.
void HomeDmsToNE();
// N1/E1 (and N, E) from the home degrees, minutes, seconds and letters.
void HomePositionFromDms();

// Each cycle steps its setting to the next value. A value outside the
// setting's range (from a damaged or foreign settings file) goes to the first
// value, so that the line always comes back to a known setting.
void NextBand();           // B: 1..9, then Freq_Band
void NextMount();          // AntennaeMount: 1..3
void NextPeriod();         // Period: 0..3
void NextPrinterMode();    // PP: 0..3 (the layout is set by ApplyPrinterLayout)
void ToggleSequence();     // Tx and Sequence: 1 <-> 2
void ToggleSound();        // SoundKey: 0 <-> 1
void Time_Change();        // T: 0 <-> 1 and TIME

// The page layout of printer mode PP: 11-inch and A4 fixed, user defined
// from the layout loaded at start; other modes leave the layout alone.
void ApplyPrinterLayout();
