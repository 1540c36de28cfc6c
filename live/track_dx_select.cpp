// The F3 box of the track screen: how the DX station is to be chosen.
#include <string>
#include <string_view>

#include "console/colors.h"
#include "console/crt.h"
#include "console/keyboard.h"
#include "console/screen.h"
#include "core/state.h"
#include "live/cells.h"
#include "live/track_screen.h"
#include "locations/locations.h"

namespace {
struct Step {
  std::string_view line7;
  int colour7;
  std::string_view line8;
  int colour8;
};

constexpr Step kSteps[4] = {
    {" Call Sign  ", LightRed, " Data Base  ", Yellow},
    {"  Country   ", LightRed, " Data Base  ", Yellow},
    {"  Input a   ", Yellow, "Grid Square ", LightRed},
    {"  Display   ", LightCyan, " Call Info  ", LightCyan},
};

void ShowStep(int step) {
  WriteAt(2, 7, kSteps[step].line7, kSteps[step].colour7);
  WriteAt(2, 8, kSteps[step].line8, kSteps[step].colour8);
}

// What a grid entry changes when it takes a square.
struct DxPlace {
  std::string qth, grid;
  double n2, e2;
  bool operator==(const DxPlace&) const = default;
};

DxPlace CurrentDxPlace() { return {state.DXQTH.str(), state.DXGrid.str(), state.N2, state.E2}; }

void RedrawDx(TrackLocals& locals) {
  DrawDxBox();
  DrawDxLineFrame();
  locals.noCommonWindow = false;
  state.SFlag = 0;  // the new station's values at once
}
}  // namespace

void TrackDxSelect(TrackLocals& locals) {
  SingleBox(1, 6, 14, 10, Green, Black);
  WriteAt(2, 9, "[Space / CR]", White);
  int step = 0;
  ShowStep(step);
  state.CallDetails = false;
  for (;;) {
    const KeyType k = NextKey();
    if (k == SpaceKey) {
      step = (step + 1) % 4;
      ShowStep(step);
      if (step == 3) state.CallDetails = true;
      continue;
    }
    if (k == EscapeKey) {
      state.CallDetails = false;
      BuildTrackScreen(locals);
      return;
    }
    if (k != CarriageReturn) continue;
    switch (step) {
      case 1:
        state.ChoiceQTH = 2;
        ReadMembers();
        state.DXSelected = 1;
        ChooseFromDataBase();
        BuildTrackScreen(locals);
        return;
      case 2: {
        const DxPlace before = CurrentDxPlace();
        const bool wasSelected = state.LocationSelected;
        state.LocationSelected = false;
        state.CallDetails = false;
        TrackGridSquareCalc();
        if (CurrentDxPlace() == before) {
          // Left with Escape: the DX station stays what it was, and so does
          // the way the DX box names it.
          state.LocationSelected = wasSelected;
          state.TrakDXSelect = 3;
          state.EditSelect = 0;
          BuildTrackScreen(locals);
          return;
        }
        state.LocationSelected = true;
        state.DataCallSign = " Grid";
        state.GridLabel = state.DXCALL;
        state.TrakDXSelect = 3;
        state.EditSelect = 0;
        RedrawDx(locals);
        return;
      }
      default:
        state.LocationSelected = false;
        if (step == 0) state.CallDetails = false;
        state.TrackFlag = 0;
        DxDataFind();
        if (!state.LocationSelected) {
          BuildTrackScreen(locals);
          return;
        }
        // The found grid square becomes the DX position.
        TrackGridSquareCalc();
        state.GridLabel = state.DXCALL;
        state.TrakDXSelect = 3;
        state.EditSelect = 0;
        if (state.CallDetails) {
          state.CallDetails = false;
          BuildTrackScreen(locals);
        } else {
          RedrawDx(locals);
        }
        return;
    }
  }
}
