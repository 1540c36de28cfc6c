// Common EME windows: the moments at which the Moon is above the horizon of
// both the home and the DX station, with both stations' view of it, the two
// Doppler shifts, the polarisation offset, path loss and sky temperature.
#include <cmath>
#include <string>

#include "astro/angles.h"
#include "astro/ephemeris.h"
#include "astro/moment.h"
#include "astro/polarisation.h"
#include "astro/sky.h"
#include "console/crt.h"
#include "console/format.h"
#include "console/screen.h"
#include "core/state.h"
#include "tables/report.h"
#include "tables/row_fields.h"
#include "tables/table_frame.h"
#include "tables/table_specs.h"
#include "tables/tables.h"

namespace {

constexpr int kSingles[] = {7, 13, 19, 24, 30, 36, 48, 54, 59, 65, 69, 74};
constexpr int kDoubles[] = {42};
constexpr FrameColumns kColumns{2, 79, kSingles, kDoubles};

const char kDeg = static_cast<char>(248);
const char kV2 = static_cast<char>(186);
const char kV1 = static_cast<char>(179);

constexpr GapColumn kGap[] = {{2, kV2},  {7, kV1},  {13, kV1}, {19, kV1}, {24, kV1}, {30, kV1}, {36, kV1}, {42, kV2},
                              {48, kV1}, {54, kV1}, {59, kV1}, {65, kV1}, {69, kV1}, {74, kV1}, {79, kV2}};

void ObserveDX() {
  state.N = state.N2;
  state.E = state.E2;
}
void ObserveHome() {
  state.N = state.N1;
  state.E = state.E1;
}

bool Common_Window_Step() {
  auto& s = state;
  Moon_Position();
  Ecliptic_to_Equatorial_Conversion();
  ObserveDX();
  Equatorial_Coordinates_to_Elevation_Conversion();
  if (!(FNA(s.EL) > 0)) return false;
  ObserveHome();
  Equatorial_Coordinates_to_Elevation_Conversion();
  if (!(FNA(s.EL) > 0)) return false;

  Equatorial_Coordinates_to_Azimuth_Conversion();
  Moon_From_Both_Stations(s.HMEL, s.HMAZ);

  const double ro4 = s.RO * s.RO * s.RO * s.RO;
  s.DB = std::log(ro4) * -10 / std::log(10.0);
  s.DB = std::trunc(10 * s.DB + 0.5) / 10;
  s.DB = s.DB - 1.03;
  if (s.DB >= 0) s.DB = -0.00000001;
  return true;
}

void Format2() {
  TextColor(Green);
  FrameLine(kColumns, 1, FrameLineKind::Top);
  FrameBars(kColumns, 2, BarSet::Edges);
  FrameLine(kColumns, 3, FrameLineKind::RuleDoubles);
  for (int y = 4; y <= 6; ++y) FrameBars(kColumns, y, BarSet::EdgesAndDoubles);
  FrameLine(kColumns, 7, FrameLineKind::HeadRuleThrough);
  FrameBars(kColumns, 8, BarSet::All);
  FrameLine(kColumns, 9, FrameLineKind::CrossRule);
  for (int y = 10; y <= 22; ++y) FrameBars(kColumns, y, BarSet::All);
  FrameLine(kColumns, 23, FrameLineKind::Bottom);
}

void At(int x, int y, std::string_view text, int fg) { XYstring(x, y, text, fg, Black); }

// A DX station without time zone data (from the call-sign list or a grid
// square) shows no local time.
bool DXTimeUnknown() { return state.InvalidDXTime || state.DXQTH == "Grid Square"; }

void ScreenCommonWindow() {
  auto& s = state;
  Day_of_Week();
  Day_Number_to_Date();
  s.FLAG = 0;
  At(16, 2, std::string(60, ' '), Yellow);
  const std::string title = "COMMON MOON WINDOW for UTC ";
  At(16, 2, title, LightGreen);
  At(16 + static_cast<int>(title.size()), 2, Cat({s.W, " ", DateText()}), Yellow);
  At(4, 4, "HOME STATION", LightRed);
  At(44, 4, "DX STATION", LightCyan);
  const std::string mhz = MHzText();
  At(64, 4, mhz, Yellow);
  At(64 + static_cast<int>(mhz.size()), 4, " MHz", LightGreen);
  At(20, 4, s.TIME, Yellow);
  At(29, 4, "Time", LightGreen);
  At(4, 5, s.CALL, Yellow);
  At(20, 5, s.QTH, Yellow);
  At(4, 6, HomeLatitudeText(), Yellow);
  At(20, 6, HomeLongitudeText(), Yellow);
  if (s.LocationSelected) {
    At(44, 5, s.DataCallSign, Yellow);
    At(64, 5, s.DXGrid, Yellow);
  } else if (s.DXSelected == 1) {
    At(44, 5, s.DXCALL, Yellow);
    At(64, 5, s.DXQTH, Yellow);
  }
  At(44, 6, DXLatitudeText(), Yellow);
  At(64, 6, DXLongitudeText(), Yellow);
  At(4, 8, "UTC", LightGreen);
  At(8, 8, "Local", Yellow);
  At(16, 8, "AZ", LightGreen);
  At(21, 8, "EL", LightGreen);
  At(26, 8, "DEC", LightGreen);
  At(32, 8, "GHA", LightGreen);
  At(37, 8, "HM-HM", LightGreen);
  At(43, 8, "Local", Yellow);
  At(51, 8, "AZ", LightGreen);
  At(56, 8, "EL", LightGreen);
  At(60, 8, "HM-DX", LightGreen);
  At(66, 8, "POL", LightGreen);
  At(71, 8, "dB", LightGreen);
  At(75, 8, std::string("T") + kDeg + "K", LightRed);
  TextColor(LightGreen);
  GotoXY(1, 24);
}

void Header2_Print() {
  auto& s = state;
  const std::string rule(76, '=');
  PrinterLine(rule);
  PrinterLine(Cat({"          COMMON MOON WINDOW for UTC ", s.W, " ", DateText()}));
  PrinterLine(rule);
  PrinterLine(Cat({"HOME STATION    ", s.TIME, " Time              DX STATION"}));
  PrinterLine(Cat({" ", s.CALL, std::string(9, ' '), s.QTH, std::string(12, ' '), s.DXCALL, std::string(10, ' '),
                   s.DXQTH}));
  PrinterLine(Cat({" ", HomeLatitudeText(), std::string(4, ' '), HomeLongitudeText(), std::string(15, ' '),
                   DXLatitudeText(), std::string(5, ' '), DXLongitudeText()}));
  PrinterLine(rule);
  PrinterLine(std::string(" UTC Local  AZ    EL   DEC   GHA  HM-HM Local   AZ   EL  HM-DX POL  dB  T") + kDeg + "K");
  PrinterLine(rule);
  s.PCOUNT += 9;
}

void Print_Data_2() {
  auto& s = state;
  const int y = s.COUNT;
  const bool noZone = s.InvalidHMTime;
  const bool dxNoZone = DXTimeUnknown();
  const std::string v1(1, kV1), v2(1, kV2);
  s.PO = Polarisation_Display(s.PO);
  At(2, y, v2, Green);
  At(3, y, s.GMT_TIME, LightGreen);
  At(7, y, v1, Green);
  At(8, y, std::string(1, noZone ? ' ' : s.LSST), White);
  At(9, y, noZone ? std::string_view("--- ") : s.LOCAL_TIME.view(), Yellow);
  At(13, y, v1, Green);
  At(14, y, FmtReal(FNA(s.HMAZ), 5, 1), LightGreen);
  At(19, y, v1, Green);
  At(20, y, FmtReal(FNA(s.HMEL), 4, 1), LightGreen);
  At(24, y, v1, Green);
  At(25, y, FmtReal(FNA(s.MDC), 5, 1), LightGreen);
  At(30, y, v1, Green);
  At(31, y, FmtReal(FNA(s.MGH), 5, 1), LightGreen);
  At(36, y, v1, Green);
  At(37, y, DopplerField(s.D1), LightGreen);
  At(42, y, v2, Green);
  At(43, y, std::string(1, dxNoZone ? ' ' : s.DXLST), White);
  At(44, y, dxNoZone ? std::string_view("--- ") : s.DXLOCAL_TIME.view(), Yellow);
  At(48, y, v1, Green);
  At(49, y, FmtReal(FNA(s.DXAZ), 5, 1), LightGreen);
  At(54, y, v1, Green);
  At(55, y, FmtReal(FNA(s.DXEL), 4, 1), LightGreen);
  At(59, y, v1, Green);
  At(60, y, DopplerField(s.D2), LightGreen);
  At(65, y, v1, Green);
  At(66, y, FmtReal(s.PO, 3, 0), LightGreen);
  At(69, y, v1, Green);
  At(70, y, FmtReal(s.DB, 4, 1), LightGreen);
  At(74, y, v1, Green);
  At(75, y, s.SKT, LightRed);
  At(79, y, v2, Green);
}

void Print_Data_2_Print() {
  auto& s = state;
  const bool noZone = s.InvalidHMTime;
  const bool dxNoZone = DXTimeUnknown();
  std::string line;
  line.reserve(80);
  line += s.GMT_TIME;
  line += ' ';
  line += noZone ? ' ' : s.LSST;
  line += noZone ? std::string_view("--- ") : s.LOCAL_TIME.view();
  AddField(line, FmtReal(FNA(s.HMAZ), 5, 1));
  AddField(line, FmtReal(FNA(s.HMEL), 4, 1));
  AddField(line, FmtReal(FNA(s.MDC), 5, 1));
  AddField(line, FmtReal(FNA(s.MGH), 5, 1));
  AddField(line, DopplerField(s.D1));
  line += ' ';
  line += dxNoZone ? ' ' : s.DXLST;
  line += dxNoZone ? std::string_view("--- ") : s.DXLOCAL_TIME.view();
  AddField(line, FmtReal(FNA(s.DXAZ), 5, 1));
  AddField(line, FmtReal(FNA(s.DXEL), 4, 1));
  AddField(line, DopplerField(s.D2));
  AddField(line, FmtReal(s.PO, 3, 0));
  AddField(line, FmtReal(s.DB, 4, 1));
  line += ' ';
  line += s.SKT;
  line += ' ';
  PrinterLine(line);
  ++s.PCOUNT;
}

const TableSpec kCommonWindows{
    .firstRow = 10,
    .setObserver = nullptr,
    .step = Common_Window_Step,
    .rowTexts = Sky_Noise_Routine1,
    .drawFrame = Format2,
    .screenHeading = ScreenCommonWindow,
    .printHeading = Header2_Print,
    .screenRow = Print_Data_2,
    .printRow = Print_Data_2_Print,
    .gapColumns = kGap,
    .gapWhilePrinting = false,
    .page = {.usesPageLineCount = true, .headingLines = 9},
    .progressText = "Calculating ",
    .progress = {2, 25},
    .park = {1, 25},
    .completedX = 3,
    .escX = 20,
    .plusX = 45,
    .completionClear = {2, 25},
    .completionClearCount = 11,
};

}  // namespace

const TableSpec& CommonWindowsTable() { return kCommonWindows; }

void Home_DX_Calc() { RunTable(kCommonWindows); }
