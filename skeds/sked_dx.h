#pragma once
// The console's side of the sked stations: the home station of the shared
// state as the headings name it, and a ranked station made the DX station.
#include "skeds/ranking_text.h"
#include "skeds/sked_station.h"

SkedHome HomeOfState();
SkedHome DxOfState();

// The station becomes the DX station of the shared state, as the console's
// own station choices leave it.
void UseSkedStationAsDX(const SkedStation& st);
