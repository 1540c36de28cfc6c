#pragma once
// The home station form: call sign, UTC offset, location name and position,
// each accepted value in force at once; optionally saved with all settings.

// Returns with a cleared screen.
void HomeChange();
