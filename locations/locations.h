#pragma once
// Locations: call-sign list, grid squares, station database, distances.
void DxDataFind();      // look a call sign up in EMEDUBUS.TXT
void GridSquareCalc();  // grid square entry and conversion
void ReadMembers();     // load EME2.DAT into Members
void PageSelect();      // station database list and choice
void ChangeRecords();
void AddRecords();
void DeleteRecords();
void Distance();        // grid and distance calculator
