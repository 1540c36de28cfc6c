// The lines of the Locations menu. Each ends by bringing the menu back with
// the line just used highlighted and the current-settings line up to date.
#include "console/screen.h"
#include "core/state.h"
#include "locations/locations.h"
#include "menu/menu_actions.h"
#include "menu/menus.h"

namespace {

void BackToLocations(int line) {
  state.MenuSelect = static_cast<Integer>(line);
  DefineDXSelectMenu();
  DefineGeneral_SetupMenu();
  ShowMenu(DXSelectMenu);
  UpDateBar(MainBarMenu);
  ReopenMenu();
}

// Grid entry and conversion as the Locations lines run it.
void GridEntry(Integer editSelect, Integer trackFlag) {
  SharedState& s = state;
  s.ChoiceQTH = 2;
  s.EditSelect = editSelect;
  s.GridSquare = 1;
  s.TrackFlag = trackFlag;
  s.TrakDXSelect = 1;
  GridSquareCalc();
  CursorOff();
}

// A call sign looked up for the station choiceQTH names (trackFlag tells the
// look-up which one it fills), then its grid square converted.
void CallSignEntry(Integer choiceQTH, Integer trackFlag) {
  SharedState& s = state;
  s.ChoiceQTH = choiceQTH;
  s.TrackFlag = trackFlag;
  DxDataFind();
  TrackGridSquareCalc();
  s.TrackFlag = 0, s.TrakDXSelect = 3, s.EditSelect = 0;
}

// Station database jobs: change, add or delete.
void EditJob(Integer job, void (*records)()) {
  ReadMembers();
  state.EditSelect = job;
  PageSelect();
  records();
  state.EditSelect = 0;
}

}  // namespace

void DXFromCallSignAction() {
  CallSignEntry(2, 3);
  state.DXSelected = 1;
  state.InvalidDXTime = true;
  BackToLocations(1);
}

void HomeFromCallSignAction() {
  CallSignEntry(1, 4);
  state.InvalidHMTime = true;
  BackToLocations(2);
}

// An abandoned grid entry (Escape leaves Grid empty) changes nothing: the
// station keeps its call sign, name and time-zone data.
void DXGridSquareAction() {
  GridEntry(6, 3);
  if (!state.Grid.empty()) {
    state.DXCALL = state.DXGrid.view();
    state.InvalidDXTime = true;
  }
  state.TrakDXSelect = 3;
  BackToLocations(3);
}

void HomeGridSquareAction() {
  GridEntry(7, 3);
  if (!state.Grid.empty()) {
    state.CALL = state.Grid.view();
    state.QTH = "Grid Square";
    state.InvalidHMTime = true;
  }
  state.TrakDXSelect = 3;
  BackToLocations(4);
}

void DXFromDataBaseAction() {
  state.ChoiceQTH = 2;
  ReadMembers();
  state.DXSelected = 1;
  ChooseFromDataBase();
  state.InvalidDXTime = false;
  BackToLocations(5);
}

void HomeFromDataBaseAction() {
  state.ChoiceQTH = 1;
  ReadMembers();
  ChooseFromDataBase();
  state.InvalidHMTime = false;
  BackToLocations(6);
}

void EditDataBaseAction() {
  EditJob(1, ChangeRecords);
  BackToLocations(7);
}

void AddToDataBaseAction() {
  EditJob(2, AddRecords);
  BackToLocations(8);
}

void DeleteFromDataBaseAction() {
  EditJob(3, DeleteRecords);
  BackToLocations(9);
}

void DistanceAction() {
  Distance();
  BackToLocations(10);
}
