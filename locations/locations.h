#pragma once
// Locations: call-sign list, grid squares, station database, distances.
void DxDataFind();      // look a call sign up in EMEDUBUS.TXT
void GridSquareCalc();  // grid square entry and conversion
// GridSquareCalc as the track screen's DX choice runs it (ChoiceQTH 2,
// EditSelect 2, GridSquare 1, TrakDXSelect 1: the entry in the box at the
// left), as the Locations call-sign lines run it too; the cursor off after.
void TrackGridSquareCalc();
void ReadMembers();     // load EME2.DAT into Members
void PageSelect();      // station database list and choice
void ChooseFromDataBase();  // PageSelect, shown afresh after each failed search
void ChangeRecords();
void AddRecords();
void DeleteRecords();
void Distance();        // grid and distance calculator
