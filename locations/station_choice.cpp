#include "locations/station_choice.h"

#include "console/keyboard.h"
#include "console/screen.h"
#include "locations/dx_station.h"
#include "locations/home_station.h"
#include "locations/home_zone.h"
#include "locations/locations.h"
#include "shared/state.h"

namespace {

constexpr int kChoiceHome = 1, kChoiceDX = 2;
// The grid entry's contexts.
constexpr int kEditMenuDXGrid = 6, kEditMenuHomeGrid = 7, kEditLookedUpGrid = 2;
// The call-sign lookup's contexts.
constexpr int kTrackLive = 0, kTrackDXMenu = 3, kTrackHomeMenu = 4;
constexpr int kTrakBox = 1, kTrakAtRest = 3;
// The home zone is asked in the row of the entry that chose the station, where
// the home form has it; in the database list beside the prompt box.
constexpr int kZoneColumn = 41, kCallSignRow = 9, kGridRow = 11;
constexpr int kListZoneColumn = 64, kListPromptRow = 24;

// No screen is running: nothing of one choice steers the next.
void FlagsAtRest() {
  auto& s = state;
  s.EditSelect = 0;
  s.GridSquare = 0;
  s.TrackFlag = 0;
  s.TrakDXSelect = kTrakAtRest;
}

// The grid entry asked for with its prompt in the Locations menu.
bool MenuGridEntry(int editSelect) {
  auto& s = state;
  FlagsAtRest();
  s.ChoiceQTH = kChoiceDX;
  s.EditSelect = static_cast<Integer>(editSelect);
  s.GridSquare = 1;
  s.TrackFlag = kTrackDXMenu;
  s.TrakDXSelect = kTrakBox;
  const bool taken = GridSquareCalc();
  CursorOff();
  return taken;
}

// The grid square a lookup left (or, without a lookup, one typed in the box
// at the left) converted for the station the lookup was for.
bool LookedUpGrid() {
  auto& s = state;
  s.ChoiceQTH = kChoiceDX;
  s.EditSelect = kEditLookedUpGrid;
  s.GridSquare = 1;
  s.TrakDXSelect = kTrakBox;
  const bool taken = GridSquareCalc();
  CursorOff();
  return taken;
}

// A DX station that is only a grid square: no call sign, no name, no time
// zone; the grid square stands for its call.
void DXIsTheGridSquare() {
  auto& s = state;
  s.DXCALL = s.DXGrid.view();
  s.DataCallSign = "";
  s.LocationSelected = false;
  s.DXGMT = 0;
  s.InvalidDXTime = true;
}

// The call-sign lookup for the DX station and the grid conversion after it.
// When the Locations line's lookup finds nothing (no station list), a grid
// square typed in the box makes a grid-only station.
bool DXLookup(int trackFlag, bool details) {
  auto& s = state;
  const DxStationCopy before = DxStationCopy::Take();
  FlagsAtRest();
  s.ChoiceQTH = kChoiceDX;
  s.TrackFlag = static_cast<Integer>(trackFlag);
  s.CallDetails = details;
  s.LocationSelected = false;
  DxDataFind();
  const bool found = s.LocationSelected;
  // The live track asks for no grid square when nothing was found.
  const bool taken = (found || trackFlag != kTrackLive) && LookedUpGrid();
  if (!taken) {
    before.Restore();
  } else if (found) {
    s.DXCALL = s.DataCallSign.view();
    s.DXGMT = 0;
    s.InvalidDXTime = true;
  } else {
    DXIsTheGridSquare();
  }
  s.CallDetails = false;
  FlagsAtRest();
  return taken;
}

}  // namespace

bool ChooseDXFromDataBase() {
  auto& s = state;
  FlagsAtRest();
  s.ChoiceQTH = kChoiceDX;
  ReadMembers();
  const Integer before = s.DXSelected;
  s.DXSelected = 1;  // the list's DX search ends on it
  const bool taken = ChooseFromDataBase();
  if (taken) {
    s.InvalidDXTime = false;
  } else {
    s.DXSelected = before;
  }
  FlagsAtRest();
  return taken;
}

bool ChooseHomeFromDataBase() {
  auto& s = state;
  const HomeStationCopy before = HomeStationCopy::Take();
  FlagsAtRest();
  s.ChoiceQTH = kChoiceHome;
  ReadMembers();
  s.HomeSelected = 0;  // tells an entry of the list from F4's settings file
  bool taken = ChooseFromDataBase();
  const bool fromList = taken && s.HomeSelected == 1;
  if (fromList) taken = AskHomeZone(kListZoneColumn, kListPromptRow);
  if (!taken) {
    before.Restore();
  } else {
    s.InvalidHMTime = false;
    if (!fromList) s.HomeSelected = before.HomeSelected;
  }
  FlagsAtRest();
  return taken;
}

bool EnterDXGridSquare() {
  const bool taken = MenuGridEntry(kEditMenuDXGrid);
  if (taken) DXIsTheGridSquare();
  FlagsAtRest();
  return taken;
}

bool EnterHomeGridSquare() {
  auto& s = state;
  const HomeStationCopy before = HomeStationCopy::Take();
  bool taken = MenuGridEntry(kEditMenuHomeGrid);
  if (taken) {
    s.CALL = s.Grid.view();
    s.QTH = "Grid Square";
    s.InvalidHMTime = true;
    taken = AskHomeZone(kZoneColumn, kGridRow);
  }
  if (!taken) before.Restore();
  FlagsAtRest();
  return taken;
}

bool DXFromCallSign() { return DXLookup(kTrackDXMenu, false); }

bool HomeFromCallSign() {
  auto& s = state;
  // The lookup marks a found station as the DX one; a home lookup leaves the
  // DX station as it was.
  const bool locationSelected = s.LocationSelected;
  const Integer dxSelected = s.DXSelected;
  const HomeStationCopy before = HomeStationCopy::Take();
  FlagsAtRest();
  s.ChoiceQTH = kChoiceHome;
  s.TrackFlag = kTrackHomeMenu;
  s.CallDetails = false;
  DxDataFind();
  s.LocationSelected = locationSelected;
  s.DXSelected = dxSelected;
  bool taken = LookedUpGrid();
  if (taken) {
    s.InvalidHMTime = true;
    taken = AskHomeZone(kZoneColumn, kCallSignRow);
  }
  if (!taken) before.Restore();
  FlagsAtRest();
  return taken;
}

bool TrackDXGridSquare() {
  auto& s = state;
  const DxStationCopy before = DxStationCopy::Take();
  FlagsAtRest();
  s.LocationSelected = false;
  s.CallDetails = false;
  const bool taken = LookedUpGrid();
  if (taken) {
    DXIsTheGridSquare();
    // The track's DX box names a station it was given as a grid square so.
    s.LocationSelected = true;
    s.DataCallSign = " Grid";
  } else {
    before.Restore();
  }
  FlagsAtRest();
  return taken;
}

bool TrackDXFromCallSign(bool details) { return DXLookup(kTrackLive, details); }
