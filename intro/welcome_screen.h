#pragma once
// The welcome screen: what the software is for, in a green frame; waits for
// one key and leaves "Please Wait" on the last row.
void Heading();

// Where " Please Wait " and "for Program " stand on the last row: what stays
// on the screen when the program ends.
inline constexpr int StatusColumn = 30, StatusWidth = 25;
