#pragma once
// Station performance calculators.
void EME_Calc();  // EME budget calculator
void YNoise();    // Y-factor calculator
