#pragma once
// The station form the home editor and the station database share: its box,
// the labels of call sign, UTC zone, location and position, and the hint
// below the fields. The values and any title are the caller's.

void DrawStationForm();
