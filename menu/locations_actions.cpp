// The lines of the Locations menu. Each ends by bringing the menu back with
// the line just used highlighted and the current-settings line up to date.
#include "console/screen.h"
#include "locations/locations.h"
#include "locations/station_choice.h"
#include "menu/menu_actions.h"
#include "menu/menus.h"
#include "shared/state.h"

namespace {

void BackToLocations(int line) {
  state.MenuSelect = static_cast<Integer>(line);
  DefineDXSelectMenu();
  DefineGeneral_SetupMenu();
  ShowMenu(DXSelectMenu);
  UpDateBar(MainBarMenu);
  ReopenMenu();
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
  DXFromCallSign();
  BackToLocations(1);
}

void HomeFromCallSignAction() {
  HomeFromCallSign();
  BackToLocations(2);
}

void DXGridSquareAction() {
  EnterDXGridSquare();
  BackToLocations(3);
}

void HomeGridSquareAction() {
  EnterHomeGridSquare();
  BackToLocations(4);
}

void DXFromDataBaseAction() {
  ChooseDXFromDataBase();
  BackToLocations(5);
}

void HomeFromDataBaseAction() {
  ChooseHomeFromDataBase();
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
