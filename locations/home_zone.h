#pragma once
// The UTC zone of a home station just chosen by grid square, from the
// call-sign list or from the station database. A grid square or a call sign
// says nothing of the time there, and the database knows only a country's
// zone: the zone in force is shown in the entry's own row and asked for, so
// that no local time of another place stays in force unnoticed.

// Asks at (x, y): "UTC Zone" and the zone in force, edited as in the home
// form. True with GMT (and TempGMT) set to the zone typed and the home
// station's local times shown again; false after Escape, with nothing changed.
bool AskHomeZone(int x, int y);
