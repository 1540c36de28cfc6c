#pragma once
// The planning tables.
void Home_Moon_Calc();  // Moon position table
void Home_DX_Calc();    // common EME windows
void Home_Sun_Calc();   // Sun position table

// Loads EME1.DAT into the sky table; a missing or damaged file ends the
// program with its message.
void Noise_Data();
