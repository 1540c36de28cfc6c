// The F3 box of the track screen: how the DX station is to be chosen.
#include <string>
#include <string_view>

#include "console/colour_roles.h"
#include "console/crt.h"
#include "console/keyboard.h"
#include "console/screen.h"
#include "live/cells.h"
#include "live/track_screen.h"
#include "locations/station_choice.h"
#include "shared/state.h"

namespace {
struct Step {
  std::string_view line7;
  Role role7;
  std::string_view line8;
  Role role8;
};

constexpr Step kSteps[4] = {
    {" Call Sign  ", Role::Highlight, " Data Base  ", Role::Text},
    {"  Country   ", Role::Highlight, " Data Base  ", Role::Text},
    {"  Input a   ", Role::Text, "Grid Square ", Role::Highlight},
    {"  Display   ", Role::Hint, " Call Info  ", Role::Hint},
};

void ShowStep(int step) {
  WriteAt(2, 7, kSteps[step].line7, kSteps[step].role7);
  WriteAt(2, 8, kSteps[step].line8, kSteps[step].role8);
}

void RedrawDx(TrackLocals& locals) {
  DrawDxBox();
  DrawDxLineFrame();
  locals.noCommonWindow = false;
  state.SFlag = 0;  // the new station's values at once
}
}  // namespace

void TrackDxSelect(TrackLocals& locals) {
  SingleBox(1, 6, 14, 10, Role::Frame);
  WriteAt(2, 9, "[Space / CR]", Role::Key);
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
        ChooseDXFromDataBase();
        BuildTrackScreen(locals);
        return;
      case 2:
        if (!TrackDXGridSquare()) {
          // Left with Escape: the DX station stays what it was.
          BuildTrackScreen(locals);
          return;
        }
        state.GridLabel = state.DXCALL;
        RedrawDx(locals);
        return;
      default:
        if (!TrackDXFromCallSign(step == 3)) {
          BuildTrackScreen(locals);
          return;
        }
        state.GridLabel = state.DXCALL;
        if (step == 3) {
          BuildTrackScreen(locals);  // the listing has covered the screen
        } else {
          RedrawDx(locals);
        }
        return;
    }
  }
}
