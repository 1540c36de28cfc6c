#include "core/setup_boxes.h"

#include <cmath>
#include <string>

#include "console/crt.h"
#include "console/format.h"
#include "console/keyboard.h"
#include "console/screen.h"
#include "shared/state.h"

namespace {

const std::string kDegree(1, static_cast<char>(248));

void LightGreyFrame(int x1, int y1, int x2, int y2) {
  TextRole(Role::SetupFrame);
  Box(2, x1, y1, x2, y2);
  TextColor(Role::Entry);
}

// Reads a whole number into `value` at (x, y). Escape, or Enter with nothing
// typed, keeps the old value; a new value below `minimum` is refused with the
// bell and asked again (NumberCheck itself only knows the maximum). The
// number entry may write beside its field: `line`, when given, draws the
// field's line again before each try and at the end, and the value shown is
// the one in force.
void WholeNumber(Integer& value, int x, int y, int figures, int minimum, double maximum,
                 const std::string& pattern, void (*line)() = nullptr) {
  for (;;) {
    if (line) line();
    double number = value;
    NumberCheck(number, value, maximum, x, y, figures, figures, 0, pattern);
    const double whole = std::trunc(number);
    if (whole == value || whole >= minimum) {
      value = static_cast<Integer>(whole);
      if (line) {
        line();
        XYstring(x, y, FmtInt(value, figures), Role::Value);
      }
      return;
    }
    Beep();
  }
}

void IntervalChangeLine() {
  XYstring(6, 15, "  Change to    ", Role::Label);
  XYstring(21, 15, "  mins.", Role::Label);
}

}  // namespace

void IntervalEntry() {
  LightGreyFrame(4, 12, 33, 16);
  XYstring(6, 13, "   Calculation Interval", Role::Title);
  XYstring(6, 14, "Currently set to ", Role::Label);
  XYstring(23, 14, FmtInt(state.DT, 4), Role::Value);
  XYstring(27, 14, " mins ", Role::Label);
  IntervalChangeLine();
  CursorSmall();
  // The tables step by the interval; below one minute they would have no step.
  WholeNumber(state.DT, 18, 15, 4, 1, 1440, "xxxx", IntervalChangeLine);
}

void BeamWidthEntry() {
  LightGreyFrame(9, 12, 31, 16);
  XYstring(10, 13, " Antennae Beam Width ", Role::Title);
  XYstring(10, 14, "  Currently    ", Role::Label);
  const std::string shown = FmtReal(state.BW, 0, 1);
  XYstring(25, 14, shown, Role::Value);
  XYstring(25 + static_cast<int>(shown.size()), 14, kDegree + " ", Role::Label);
  XYstring(11, 15, " Change to        ", Role::Label);
  XYstring(28, 15, kDegree + " ", Role::Label);
  CursorSmall();
  // The four characters typed (xx.x) end just before the degree sign.
  double bw = state.BW;
  NumberCheck(bw, state.BW, 99.9, 24, 15, 4, 1, 1, "xx.x");
  state.BW = bw;
}

void UserPrinterLayoutBox() {
  LightGreyFrame(9, 12, 31, 17);
  XYstring(10, 13, " Define User Printer ", Role::Title);
  XYstring(10, 14, "  Top    Margin  ", Role::Label);
  XYstring(27, 14, FmtInt(state.TopMargin, 2), Role::Value);
  XYstring(10, 15, "  Bottom Margin  ", Role::Label);
  XYstring(27, 15, FmtInt(state.BottomMargin, 2), Role::Value);
  XYstring(10, 16, "  Page   Length  ", Role::Label);
  XYstring(27, 16, FmtInt(state.PageLength, 2), Role::Value);
  CursorSmall();
  WholeNumber(state.TopMargin, 27, 14, 2, 0, 99, "xx");
  WholeNumber(state.BottomMargin, 27, 15, 2, 0, 99, "xx");
  WholeNumber(state.PageLength, 27, 16, 2, 1, 99, "xx");
}
