#include "core/startup.h"

#include <string>

#include "console/crt.h"
#include "console/keyboard.h"
#include "console/screen.h"
#include "shared/astro_constants.h"
#include "shared/state.h"

void Set_Values() {
  SharedState& s = state;
  namespace k = astro_constants;
  s.TP = k::TP, s.PT = k::PT, s.RD = k::RD, s.DR = k::DR, s.C1 = k::C1, s.S1 = k::S1;
  s.EL0 = 1E-11;
  s.AZ0 = 1E-11;
  s.SourceName = "       Moon";
  s.Source = 1;
  s.Page = 1;
  s.PageLineCount = 64;
  s.PageLines = 67;
  s.TrapNumber = 421;
  s.PulsesPerDegree = 9.2;
  s.DXQTH = "";
  s.MenuSelect = s.HomeSelected = s.DXSelected = s.ChoiceQTH = s.EditSelect = s.ExitOut = 0;
  s.GridSquare = s.TrackFlag = s.Cal = s.SFlag = s.Position = s.DAYSELECT = 0;
  s.TrakDXSelect = 0;
  s.FinishCalcFlag = 0;
  s.MonoScreen = s.InvalidHMTime = s.InvalidDXTime = false;
  s.VersionDate = "May 2001";
  s.VersionNumber = "9:03";

  auto c = [](int code) { return static_cast<char>(code); };
  s.A2 = c(179), s.A3 = c(186), s.A4 = c(187), s.A5 = c(188), s.A6 = c(196), s.A7 = c(199);
  s.A8 = c(200), s.A9 = c(201), s.A10 = c(204), s.A11 = c(205), s.A12 = c(207), s.A13 = c(209);
  s.A14 = c(216), s.A15 = c(228), s.A16 = c(193), s.A17 = c(182), s.A18 = c(185), s.A19 = c(248);
  s.A20 = c(202), s.A21 = c(203), s.A22 = c(223), s.A23 = c(215), s.A24 = c(206), s.A26 = c(197);
  s.A27 = c(216), s.A28 = c(249), s.A29 = c(219), s.A30 = c(221), s.A31 = c(222), s.A32 = c(220);
}

namespace {
std::string Chars(std::initializer_list<int> codes) {
  std::string out;
  for (int code : codes) out.push_back(static_cast<char>(code));
  return out;
}
}  // namespace

void DrawMainFrame() {
  Center(1, "ORVEK SELVORANTIS ", Role::Title);
  Center(2, state.VersionDate + " Ver " + state.VersionNumber.str() + " ", Role::Version);
  const std::string left = Chars({198, 206, 216, 216, 216, 216, 216, 216, 216, 181});
  const std::string right = Chars({198, 216, 216, 216, 216, 216, 216, 216, 206, 181});
  XYstring(1, 1, left, Role::PictureShade);
  XYstring(2, 2, left, Role::PictureLight);
  XYstring(70, 1, right, Role::PictureShade);
  XYstring(71, 2, right, Role::PictureLight);
  XYstring(1, 25, "[Esc] ", Role::Key);
  XYstring(7, 25, "DOS/Menu            ", Role::KeyAction);
  XYstring(33, 25, "Move ", Role::KeyAction);
  XYstring(38, 25, Chars({27, 24, 25, 26}), Role::Key);
  XYstring(68, 25, "[CR] ", Role::Key);
  XYstring(73, 25, "Select ", Role::KeyAction);
}

void ConfirmQuit() {
  DoubleBox(18, 10, 56, 12, Role::QuestionFrame);
  XYstring(20, 11, "Are you sure you wish to quit ? [Y]", Role::Question);
  if (AnsweredYes()) {  // any other key, an extended one too, is a refusal
    CursorSmall();
    ClrScr();
    EndProgram(0);
  }
}
