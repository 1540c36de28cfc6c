// The lines of the General Setup menu. Each changes its setting, then brings
// the menu back with the new labels and the line just used highlighted.
#include "console/screen.h"
#include "core/home_editor.h"
#include "core/settings_file.h"
#include "core/setup_boxes.h"
#include "core/station_setup.h"
#include "live/live.h"
#include "menu/menu_actions.h"
#include "menu/menus.h"
#include "printer/printer_notice.h"
#include "shared/state.h"
#include "tables/date_entry.h"

namespace {

constexpr int kPrinterLine = 3;

// Rebuilds the menu on `line`. An action that drew a box or a screen of its
// own first redraws the whole screen (the menu's saved screen and the bar).
void BackToSetup(int line, bool redrawScreen) {
  state.MenuSelect = static_cast<Integer>(line);
  DefineGeneral_SetupMenu();
  if (redrawScreen) {
    ShowMenu(General_SetupMenu);
    UpDateBar(MainBarMenu);
  }
}

void RebuildOnPrinterLine() {
  state.MenuSelect = kPrinterLine;
  DefineGeneral_SetupMenu();
}

}  // namespace

void HomeLocationAction() {
  HomeChange();
  BackToSetup(1, true);
  ReopenMenu();
}

void IntervalAction() {
  IntervalEntry();
  BackToSetup(2, true);
  ReopenMenu();
}

void UserPrinterDefineProc() {
  UserPrinterLayoutBox();
  BackToSetup(kPrinterLine, false);
  ReopenMenu();
}

void PrinterModeAction() {
  NextPrinterMode();
  if (state.PP > 0) PrintError();  // may turn printing off again
  ApplyPrinterLayout();
  if (state.PP == 3) UserPrinterDefineProc();
  BackToSetup(kPrinterLine, false);
  ReopenMenu(RebuildOnPrinterLine);
}

void WinterSummerAction() {
  Time_Change();
  BackToSetup(4, false);
  ReopenMenu();
}

void BandAction() {
  NextBand();
  BackToSetup(5, false);
  ReopenMenu();
}

void BeamWidthAction() {
  BeamWidthEntry();
  BackToSetup(6, true);
  ReopenMenu();
}

void MountAction() {
  NextMount();
  BackToSetup(7, false);
  ReopenMenu();
}

void ComputerClockKindAction() {
  ComputerChange();
  BackToSetup(8, false);
  ReopenMenu();
}

void SequenceAction() {
  ToggleSequence();
  BackToSetup(9, false);
  ReopenMenu();
}

void PeriodAction() {
  NextPeriod();
  BackToSetup(10, false);
  ReopenMenu();
}

void SourceTargetAction() {
  SourceCalc();
  BackToSetup(11, true);
  ReopenMenu();
}

void SoundAction() {
  ToggleSound();
  BackToSetup(12, false);
  ReopenMenu();
}

void SaveAction() {
  if (HomeSave()) SettingsSavedNotice();  // a failed save tells of itself
  BackToSetup(13, true);
  ReopenMenu();
}

void ComputerTimeAction() {
  TimeAdjust();
  BackToSetup(14, false);
  ReopenMenu();
}
