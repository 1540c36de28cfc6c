// Building the real-time track screen and showing each calculation.
#include "live/track_screen.h"

#include <cmath>
#include <string>

#include "console/colour_roles.h"
#include "console/crt.h"
#include "console/format.h"
#include "console/screen.h"
#include "shared/pstring.h"
#include "shared/state.h"
#include "live/cells.h"
#include "live/large_digits.h"
#include "astro/angles.h"
#include "live/moment_positions.h"
#include "astro/polarisation.h"
#include "live/periods.h"

namespace {
constexpr char kDegree = static_cast<char>(248);
constexpr char kUpperHalf = static_cast<char>(223);
const std::string kMinus(3, kUpperHalf);
const std::string kNoMinus(3, ' ');

void Legend(int x, int y, std::string_view key, std::string_view label) {
  WriteAt(x, y, key, Role::Key);
  WriteAt(x + static_cast<int>(key.size()), y, label, Role::KeyAction);
}

void WriteUtcDateRow(const ClockReading& utc) {
  // Cleared from column 10 to 55 around the date, then the date.
  const std::string date = DateLine(utc);
  std::string field(46, ' ');
  field.replace(static_cast<size_t>(CentreColumn(static_cast<int>(date.size())) - 10), date.size(), date);
  WriteAt(10, 2, field, Role::TrackText);
}

void DrawCalibratingBox() {
  DoubleBox(1, 22, 15, 24, Role::Frame);
  WriteAt(3, 23, "Calibrating", Role::BoxTitle);
}

void DrawLarge(int x, int y, int digit) {
  state.XC = static_cast<int16_t>(x);
  state.YC = static_cast<int16_t>(y);
  state.Position = static_cast<int16_t>(digit);
  Search();
}

void DrawSmall(int x, int y, int digit) {
  state.XC = static_cast<int16_t>(x);
  state.YC = static_cast<int16_t>(y);
  state.Position = static_cast<int16_t>(digit);
  SmallSearch();
}

// Step 7 of the calculation: the two numbers for the large digits (the
// elevation as the home station sees it, refraction included when on).
void MountNumbers(const TrackLocals& locals) {
  switch (state.AntennaeMount) {
    case 1:
      state.EL0 = std::fabs(FNA(ShownHomeElevation(locals.horizon.sky, state.HMEL)));
      state.AZ0 = FNA(state.HMAZ);
      break;
    case 2:
      state.MDC = state.DC;
      state.MGH = state.GH;
      state.EL0 = std::fabs(FNA(state.MDC));
      state.AZ0 = FNA(state.MGH);
      break;
    case 3: {
      state.MDC = state.DC;
      state.MGH = state.GH;
      state.EL0 = std::fabs(FNA(state.MDC));
      state.AZ0 = FNA(state.MGH + state.E1);
      if (state.AZ0 > 360) state.AZ0 = 360 - state.AZ0;
      state.AZ0 = std::fabs(state.AZ0);
      WriteAt(1, 1, "GHA " + FmtReal(FNA(state.MGH), 3, 2));
      WriteAt(1, 2, FmtReal(state.PulsesPerDegree, 3, 2) + " p" + kDegree);
      double h = 0;
      bool known = true;
      if (state.LOS == 'E') {
        h = FNA(state.MGH) - (360 - FNA(state.E1));
      } else if (state.LOS == 'W') {
        h = FNA(state.MGH - std::fabs(state.E1));
      } else {
        known = false;  // no hemisphere letter: no count to show
      }
      // The count goes under the GHA and the pulses per degree: row 6 is the
      // top of the DX box.
      if (known) {
        if (h < -150) h += 360;
        if (h > 150) h -= 360;
        WriteAt(1, 3, FmtReal(h * state.PulsesPerDegree + 5000, 4, 0), Role::LiveFigure);
      } else {
        WriteAt(1, 3, "----", Role::LiveFigure);
      }
      break;
    }
    default:
      break;
  }
}

void AngleNames() {
  switch (state.AntennaeMount) {
    case 1:
      WriteAt(18, 21, "Azimuth", Role::TrackText);
      WriteAt(59, 21, "Elevation", Role::TrackText);
      break;
    case 2:
      WriteAt(18, 21, " G.H.A.", Role::TrackText);
      WriteAt(58, 21, "Declination", Role::TrackText);
      break;
    case 3:
      WriteAt(18, 21, " L.H.A.", Role::TrackText);
      WriteAt(58, 21, "Declination", Role::TrackText);
      break;
    default:
      break;
  }
}

void LargeAngles(const TrackLocals& locals) {
  TextColor(Role::LargeDigits);
  WriteAt(28, 18, std::string(1, kUpperHalf));
  WriteAt(65, 18, std::string(1, kUpperHalf));
  AzElSearchConvert();
  DrawLarge(7, 15, state.AI1);
  DrawLarge(14, 15, state.AI2);
  DrawLarge(21, 15, state.AI3);
  DrawLarge(31, 15, state.AI4);
  DrawSmall(37, 18, state.AI5);
  const bool polar = state.AntennaeMount == 2 || state.AntennaeMount == 3;
  const bool negative = polar ? FNA(state.MDC) < 0 : FNA(ShownHomeElevation(locals.horizon.sky, state.HMEL)) < 0;
  WriteAt(46, 18, negative ? kMinus : kNoMinus);
  if (state.AntennaeMount == 3) {
    const double lha = FNA(state.MGH + state.E1);
    if (lha < 0) WriteAt(1, 18, kMinus);
    if (lha > 0) WriteAt(1, 18, kNoMinus);
  }
  DrawLarge(51, 15, state.EI1);
  DrawLarge(58, 15, state.EI2);
  DrawLarge(68, 15, state.EI3);
  DrawSmall(74, 18, state.EI4);
}

void OwnDoppler() {
  if (!(FNA(state.HMEL) > 0 && state.Source == 1)) return;
  WriteAt(25, 14, "Doppler Shift " + FmtReal(std::fabs(state.BAND) / 1000000, 5, 0) + " MHz ", Role::TrackText);
  WriteAt(49, 14, FmtReal(std::trunc(state.D1), 5, 0), Role::Value);
  WriteAt(54, 14, " Hz", Role::TrackText);
}

// The Doppler shift between the stations in its five characters: hertz up
// to 9999, above that kilohertz.
std::string DopplerBetween(double d2) {
  const double d = std::trunc(d2);
  if (d < -9999) return FmtReal(std::trunc(d2 / 1000), 2, 1);
  if (d > 9999) return FmtReal(std::trunc(d2 / 1000), 2, 2);
  return FmtReal(d, 5, 0);
}

void DxLine(TrackLocals& locals) {
  if (state.DXQTH.empty() || state.Source != 1) return;
  const double hmel = FNA(state.HMEL);
  const double dxel = FNA(state.DXEL);
  state.PO = Polarisation_Display(state.PO);
  const bool common = hmel > 0 && dxel > 0;
  if (common && locals.noCommonWindow) {
    // The header goes back first, so the values written below stay.
    locals.noCommonWindow = false;
    DrawDxLineFrame();
  }
  WriteAt(11, 12, FmtReal(FNA(state.DXAZ), 5, 2) + kDegree, Role::Value);
  WriteAt(32, 12, FmtReal(dxel, 4, 2) + kDegree, Role::Value);
  if (dxel > 0) WriteAt(49, 12, DopplerBetween(state.D2), Role::Value);
  if (common) WriteAt(75, 12, FmtReal(state.PO, 3, 0) + kDegree, Role::Value);
  if (hmel < 0 || dxel < 0) {
    locals.noCommonWindow = true;
    WriteAt(40, 12, " No Common Window between Stations      ", Role::Notice);
  }
}

long long momentCount = 0;
}  // namespace

bool TrackKeyPressed(const TrackLocals& locals, bool stationLinked) {
  const int64_t s = locals.previousSeconds;
  const bool periodStarts =
      state.Source <= 1 && PeriodStart(state.Period, static_cast<int>(s / 60 % 60), static_cast<int>(s % 60)) != 0;
  if (!locals.havePrevious || periodStarts || stationLinked) return KeyPressed();
  return KeyPressedBeforeNextSecond();
}

std::string_view TrackPeriodText() { return state.PeriodS.view(); }
long long TrackMomentCount() { return momentCount; }

int CentreColumn(int w) { return static_cast<int>(std::trunc(40 - w / 2.0)); }

std::string DateLine(const ClockReading& c) {
  state.iword = c.month;
  ScreenDate();
  return std::to_string(c.day) + " " + state.MonthString.str() + " " + std::to_string(c.year);
}

void DrawDxLineFrame() {
  SingleBox(1, 11, 80, 13, Role::Frame);
  WriteAt(3, 12, "Azimuth            Elevation          Doppler       Hz   Spatial Offset    ", Role::TrackText);
}

void DrawDxBox() {
  WriteAt(1, 6, std::string(14, ' '));
  SingleBox(1, 6, 14, 10, Role::Frame);
  WriteAt(2, 7, " DX STATION ", Role::BoxTitle);
  WriteAt(2, 8, std::string(12, ' '), Role::Text);
  WriteAt(2, 9, std::string(12, ' '), Role::Text);
  if (state.LocationSelected) {
    if (state.EditSelect == 6) state.DataCallSign = "Grid";
    WriteAt(5, 8, state.DataCallSign.view(), Role::DxCall);
    WriteAt(5, 9, state.DXGrid.view(), Role::Value);
  } else if (state.DXSelected == 1) {
    std::string_view name = state.DXQTH.view();
    const size_t len = name.size();
    int column = 1;
    if (len >= 3 && len <= 5) column = 6;
    else if (len == 6 || len == 7) column = 5;
    else if (len == 8 || len == 9) column = 4;
    else if (len == 10) column = 3;
    else if (len >= 11) column = 2;
    if (len >= 12) name = name.substr(0, 12);
    WriteAt(column, 8, name, Role::DxCall);
    WriteAt(5, 9, state.DXCALL.view(), Role::Value);
  }
}

void BuildTrackScreen(TrackLocals& locals) {
  state.SFlag = 0;
  state.EL0 = 0;
  state.AZ0 = 0;
  TextRole(Role::Text);
  ClrScr();
  state.Cal = 0;
  CursorOff();
  TextColor(Role::Text);
  state.TrackFlag = 0;
  locals.noCommonWindow = false;
  locals.lastPhase = 0;
  locals.calculated = false;
  locals.havePrevious = false;
  locals.horizon.shown = false;
  if (!PeriodText(state.Period).empty()) state.PeriodS = PeriodText(state.Period);

  WriteUtcDateRow(LiveUtcNow());
  WriteAt(27, 3, "Universal Time Coordinated", Role::TrackText);
  const std::string station = state.CALL.str() + " " + state.QTH.str();
  WriteAt(CentreColumn(static_cast<int>(state.CALL.size() + state.QTH.size())), 22, station, Role::TrackText);
  Legend(1, 25, "[F2]  ", "Target Source");
  Legend(60, 24, "[F3]  ", "DX Station    ");
  Legend(60, 25, "[F4]  ", "Spatial       ");
  Legend(30, 25, "[Esc] ", "Return to Menu");
  WriteAt(51, 24, LiveEphemerisMark(), Role::ModelMark);

  if (state.Source == 1) {
    DrawCalibratingBox();
    if (!state.DXQTH.empty()) {
      DrawDxBox();
      DrawDxLineFrame();
    }
  }
  if (state.Source > 1) {
    DoubleBox(1, 22, static_cast<int>(state.SourceName.size()) + 4, 24, Role::Frame);
    WriteAt(3, 23, state.SourceName.view(), Role::BoxTitle);
  }
  TextColor(Role::Text);
}

void ShowTrackCalculation(TrackLocals& locals, const ClockReading& utc) {
  ++momentCount;
  Moment_Positions(utc, state.HMEL, state.HMAZ);
  ShowTargetPosition(locals, utc);
  ShowHorizonNotice(locals.horizon, utc);
}

void ShowTargetPosition(TrackLocals& locals, const ClockReading& utc) {
  TextColor(Role::Text);
  MountNumbers(locals);
  AngleNames();
  LargeAngles(locals);
  WriteUtcDateRow(utc);
  OwnDoppler();
  DxLine(locals);
  TextColor(Role::Text);
}
