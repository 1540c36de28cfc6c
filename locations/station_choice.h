#pragma once
// The ways of choosing the home or the DX station. The grid-square, call-sign
// and database screens are shared and steered by flags of the shared state;
// each entry point here sets every one of those flags itself, runs its
// screens, makes the station it took the one in force, and leaves the flags
// at rest again, so that no choice depends on what ran before it. A choice
// the user backs out of leaves the station as it was. Each returns true when
// it took a station.

// Locations menu.
bool ChooseDXFromDataBase();
bool ChooseHomeFromDataBase();  // F4 there takes the home station of EME0.DAT
bool EnterDXGridSquare();
bool EnterHomeGridSquare();
bool DXFromCallSign();
bool HomeFromCallSign();

// The track screen's DX box (the database choice is ChooseDXFromDataBase).
bool TrackDXGridSquare();
// With `details` the station's listing is shown first; the key that ends it
// stays unread.
bool TrackDXFromCallSign(bool details);
