#pragma once
// Locations: call-sign list, grid squares, station database, distances.
void DxDataFind();      // look a call sign up in EMEDUBUS.TXT
// Grid square entry and conversion, steered by the flags its callers set (the
// entry points of locations/station_choice.h); true when it converted one.
bool GridSquareCalc();
void ReadMembers();     // load EME2.DAT into Members
// The list and its prompt; true when an entry was taken (for a choice: a
// station was chosen), false after Escape or a failed search.
bool PageSelect();
// PageSelect, shown afresh after each failed search; true when a station was
// chosen.
bool ChooseFromDataBase();
void ChangeRecords();
void AddRecords();
void DeleteRecords();
void Distance();        // grid and distance calculator
