#pragma once
// The planning tables.
void Home_Moon_Calc();  // Moon position table
void Home_DX_Calc();    // common EME windows
void Home_Sun_Calc();   // Sun position table
