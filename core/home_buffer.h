#pragma once
// The home station and its editing buffer (TempCALL, TempQTH, TempGMT and the
// Temp degree fields): the buffer filled from the home station, and the home
// station taken from the buffer, field for field.

void CopyHomeToTemp();
void CopyTempToHome();
