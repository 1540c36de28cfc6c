// GridSquareCalc: the grid-square prompt of the Locations menu, the live
// track and the add-station form, and the conversion into the home or the DX
// station.
#include <string>

#include "console/colour_roles.h"
#include "console/crt.h"
#include "console/keyboard.h"
#include "console/screen.h"
#include "locations/grid.h"
#include "locations/locations.h"
#include "shared/state.h"

namespace {

constexpr int kTrackAbandoned = 99, kTrackAddForm = 88, kTrackHomeLookup = 4;

void HomeConversion(std::string_view grid) {
  auto& s = state;
  const GridPosition p = GridToQTH(grid);
  s.LOD = p.lon.deg, s.LOM = p.lon.min, s.Lose = p.lon.sec, s.LOS = p.lon.hemi;
  s.LAD = p.lat.deg, s.LAM = p.lat.min, s.Lase = p.lat.sec, s.LAS = p.lat.hemi;
  s.N1 = DmsToRadians(s.LAD, s.LAM, s.Lase, s.LAS, 'S');
  s.E1 = DmsToRadians(s.LOD, s.LOM, s.Lose, s.LOS, 'W');
  s.T1 = s.LOD, s.T2 = s.LOM, s.T3 = s.Lose;
  s.N = s.N1, s.E = s.E1;
}

void DxConversion(std::string_view grid) {
  auto& s = state;
  const GridPosition p = GridToQTH(grid);
  s.DXLOD = p.lon.deg, s.DXLOM = p.lon.min, s.DXLose = p.lon.sec, s.DXLOS = p.lon.hemi;
  s.DXLAD = p.lat.deg, s.DXLAM = p.lat.min, s.DXLase = p.lat.sec, s.DXLAS = p.lat.hemi;
  s.TempDXLAD = s.DXLAD, s.TempDXLAM = s.DXLAM, s.TempDXLase = s.DXLase;
  s.TempDXLOD = s.DXLOD, s.TempDXLOM = s.DXLOM, s.TempDXLose = s.DXLose;
  s.TempDXLAS = s.DXLAS, s.TempDXLOS = s.DXLOS;
  const std::string g = QTHToGrid(p.lon, p.lat);
  s.Grid = g;
  s.DXGrid = GridDisplayForm(g);
  if (s.TrakDXSelect != 1) {
    HorStr(32, 10, 8, Role::Value, ' ');
    XYstring(32, 10, s.DXGrid, Role::Value);
  }
  s.DXQTH = "Grid Square";
  s.DXSelected = 1;
  s.N2 = DmsToRadians(s.DXLAD, s.DXLAM, s.DXLase, s.DXLAS, 'S');
  s.E2 = DmsToRadians(s.DXLOD, s.DXLOM, s.DXLose, s.DXLOS, 'W');
  s.T1 = s.DXLOD, s.T2 = s.DXLOM, s.T3 = s.DXLose;
  s.N = s.N2, s.E = s.E2;
  s.OG = 0;
  Delay(500);
}

void Convert(std::string_view grid) {
  if (state.EditSelect == 7 && state.TrakDXSelect == 1) {
    HomeConversion(grid);
  } else {
    DxConversion(grid);
  }
}

void Closing() {
  if (state.EditSelect == 2) {
    state.TempDXCALL = state.Grid.view();
    state.TempDXQTH = "Grid Square";
  }
  state.GridSquare = 0;
}

enum class Outcome { Close, Converted, Reprompt };

// Completion and full check; Reprompt when the text cannot be used.
Outcome CompleteAndConvert() {
  CursorOff();
  const std::string full = CompleteGrid(state.Grid.view());
  if (full.empty() || !GridFullCheck(full)) return Outcome::Reprompt;
  state.Grid = full;
  Convert(full);
  return Outcome::Converted;
}

// One prompt; sets up its context, reads a grid square and converts it.
Outcome Prompt() {
  auto& s = state;
  s.Grid = "";
  int x = 0, y = 0;
  if (s.TrackFlag == kTrackAddForm) {
    HorStr(32, 10, 8, Role::Value, ' ');
    XYstring(20, 10, "Grid Square", Role::Highlight);
    TextColor(Role::Entry);
    x = 32, y = 10;
  } else if ((s.EditSelect == 6 || s.EditSelect == 7) && s.TrakDXSelect == 1) {
    y = s.EditSelect == 6 ? 10 : 11;
    XYstring(20, y, " Grid Square" + std::string(25, ' '), Role::Text);
    TextColor(Role::ListEntry);
    CursorSmall();
    x = 33;
  } else if (s.LocationSelected) {
    s.Grid = s.DXGrid.view();
    if (s.DXGrid.empty()) return Outcome::Close;
    // A looked-up grid that cannot be used converts nothing: asking again
    // would only take the same grid again, for ever.
    return CompleteAndConvert() == Outcome::Converted ? Outcome::Converted : Outcome::Close;
  } else if (s.EditSelect == 2 && s.TrakDXSelect == 1) {
    SingleBox(1, 6, 14, 10, Role::Frame);
    XYstring(2, 7, "  Enter a   ", Role::Text);
    XYstring(2, 8, "Grid Square ", Role::Text);
    XYstring(2, 9, std::string(12, ' '), Role::Text);
    x = 5, y = 9;
  } else {
    return Outcome::Close;
  }
  std::string typed;
  InputString(typed, x, y, 6, Role::Entry, KeySetType{CarriageReturn, EscapeKey});
  if (Key == EscapeKey) return Outcome::Close;
  s.Grid = RaiseGrid(typed);
  HorStr(x, y, 8, Role::Entry, ' ');
  XYstring(x, y, s.Grid, Role::Entry);
  GotoXY(x, y);
  if (!GridFirstCheck(s.Grid.view())) {
    XYstring(x, y, " Error", Role::Error);
    Delay(1000);
    return Outcome::Reprompt;
  }
  return CompleteAndConvert();
}

}  // namespace

bool GridSquareCalc() {
  auto& s = state;
  bool converted = false;
  if (s.TrackFlag == kTrackAbandoned) {
    // nothing to convert
  } else if (s.TrackFlag == kTrackHomeLookup) {
    // The grid comes from the call-sign list unchecked: complete it and
    // convert only a usable one, so a damaged entry cannot place the home
    // station off the map.
    const std::string full = CompleteGrid(RaiseGrid(s.Grid.view()));
    if (GridFullCheck(full)) {
      s.Grid = full;
      HomeConversion(full);
      converted = true;
    }
  } else if (s.TrackFlag == kTrackAddForm || s.GridSquare == 1) {
    Outcome o;
    while ((o = Prompt()) == Outcome::Reprompt) {
    }
    converted = o == Outcome::Converted;
  }
  Closing();
  return converted;
}
