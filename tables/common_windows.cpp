// Common EME windows: the moments at which the Moon is above the horizon of
// both the home and the DX station, with both stations' view of it, the two
// Doppler shifts, the polarisation offset, path loss and sky temperature.
#include <cmath>
#include <string>

#include "astro/angles.h"
#include "astro/ephemeris_model.h"
#include "astro/moment.h"
#include "astro/polarisation.h"
#include "astro/sky.h"
#include "console/crt.h"
#include "console/format.h"
#include "console/screen.h"
#include "shared/state.h"
#include "tables/day_heading.h"
#include "tables/model_note.h"
#include "tables/table_moment.h"
#include "tables/report.h"
#include "tables/row_fields.h"
#include "tables/screen_cells.h"
#include "tables/table_frame.h"
#include "tables/table_specs.h"
#include "tables/tables.h"

namespace {

constexpr int kSingles[] = {7, 13, 19, 24, 30, 36, 48, 54, 59, 65, 69, 74};
constexpr int kDoubles[] = {42};
constexpr FrameColumns kColumns{2, 79, kSingles, kDoubles};

constexpr GapColumn kGap[] = {{2, kDoubleBar}, {7, kSingleBar}, {13, kSingleBar}, {19, kSingleBar}, {24, kSingleBar},
                              {30, kSingleBar}, {36, kSingleBar}, {42, kDoubleBar}, {48, kSingleBar}, {54, kSingleBar},
                              {59, kSingleBar}, {65, kSingleBar}, {69, kSingleBar}, {74, kSingleBar}, {79, kDoubleBar}};

bool Common_Window_Step() {
  auto& s = state;
  const Station dx = DX_Station();
  const MoonView m = Ephemeris().MoonIfUp(TableMoment(), Home_Station(), &dx, s.BAND);
  if (!m.up || !(FNA(m.dx.geocentricElevation) > 0)) return false;
  if (!(FNA(m.home.geocentricElevation) > 0)) return false;
  s.HMEL = m.home.elevation;
  s.HMAZ = m.home.azimuth;
  Keep_Moon_From_Both_Stations(m);
  s.RO = m.distanceRatio;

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

// A DX station without time zone data (from the call-sign list or a grid
// square) shows no local time.
bool DXTimeUnknown() { return state.InvalidDXTime || state.DXQTH == "Grid Square"; }

void ScreenCommonWindow() {
  auto& s = state;
  StartDayHeading();
  TableText(16, 2, std::string(60, ' '), Yellow);
  WriteDayTitle(16, "COMMON MOON WINDOW for UTC ");
  TableText(4, 4, "HOME STATION", LightRed);
  TableText(44, 4, "DX STATION", LightCyan);
  const std::string mhz = MHzText();
  TableText(64, 4, mhz, Yellow);
  TableText(64 + static_cast<int>(mhz.size()), 4, " MHz", LightGreen);
  TableText(20, 4, s.TIME, Yellow);
  TableText(29, 4, "Time", LightGreen);
  TableText(4, 5, s.CALL, Yellow);
  TableText(20, 5, s.QTH, Yellow);
  TableText(4, 6, HomeLatitudeText(), Yellow);
  TableText(20, 6, HomeLongitudeText(), Yellow);
  if (s.LocationSelected) {
    TableText(44, 5, s.DataCallSign, Yellow);
    TableText(64, 5, s.DXGrid, Yellow);
  } else if (s.DXSelected == 1) {
    TableText(44, 5, s.DXCALL, Yellow);
    TableText(64, 5, s.DXQTH, Yellow);
  }
  TableText(44, 6, DXLatitudeText(), Yellow);
  TableText(64, 6, DXLongitudeText(), Yellow);
  TableText(4, 8, "UTC", LightGreen);
  TableText(8, 8, "Local", Yellow);
  TableText(16, 8, "AZ", LightGreen);
  TableText(21, 8, "EL", LightGreen);
  TableText(26, 8, "DEC", LightGreen);
  TableText(32, 8, "GHA", LightGreen);
  TableText(37, 8, "HM-HM", LightGreen);
  TableText(43, 8, "Local", Yellow);
  TableText(51, 8, "AZ", LightGreen);
  TableText(56, 8, "EL", LightGreen);
  TableText(60, 8, "HM-DX", LightGreen);
  TableText(66, 8, "POL", LightGreen);
  TableText(71, 8, "dB", LightGreen);
  TableText(75, 8, std::string("T") + kDegreeSign + "K", LightRed);
  TextColor(LightGreen);
  GotoXY(1, 24);
}

void Header2_Print() {
  auto& s = state;
  const std::string rule(76, '=');
  PrinterLine(rule);
  PrinterLine(Cat({"          COMMON MOON WINDOW for UTC ", DayText()}));
  const int modelLines = PrintModelLine(10);
  PrinterLine(rule);
  PrinterLine(Cat({"HOME STATION    ", s.TIME, " Time              DX STATION"}));
  PrinterLine(Cat({" ", s.CALL, std::string(9, ' '), s.QTH, std::string(12, ' '), s.DXCALL, std::string(10, ' '),
                   s.DXQTH}));
  PrinterLine(Cat({" ", HomeLatitudeText(), std::string(4, ' '), HomeLongitudeText(), std::string(15, ' '),
                   DXLatitudeText(), std::string(5, ' '), DXLongitudeText()}));
  PrinterLine(rule);
  const std::string columns = " UTC Local  AZ    EL   DEC   GHA  HM-HM Local   AZ   EL  HM-DX POL  dB  T";
  PrinterLine(columns + kDegreeSign + "K");
  PrinterLine(rule);
  s.PCOUNT = static_cast<int16_t>(s.PCOUNT + 9 + modelLines);
}

void Print_Data_2() {
  auto& s = state;
  const int y = s.COUNT;
  const bool noZone = s.InvalidHMTime;
  const bool dxNoZone = DXTimeUnknown();
  WriteCell(2, y, kDoubleBar, s.GMT_TIME, LightGreen);
  WriteCell(7, y, kSingleBar, std::string(1, ZoneLetter(noZone, s.LSST)), White);
  TableText(9, y, LocalTimeText(noZone, s.LOCAL_TIME), Yellow);
  WriteCell(13, y, kSingleBar, FmtReal(FNA(s.HMAZ), 5, 1), LightGreen);
  WriteCell(19, y, kSingleBar, FmtReal(FNA(s.HMEL), 4, 1), LightGreen);
  WriteCell(24, y, kSingleBar, FmtReal(FNA(s.MDC), 5, 1), LightGreen);
  WriteCell(30, y, kSingleBar, FmtReal(FNA(s.MGH), 5, 1), LightGreen);
  WriteCell(36, y, kSingleBar, DopplerField(s.D1), LightGreen);
  WriteCell(42, y, kDoubleBar, std::string(1, ZoneLetter(dxNoZone, s.DXLST)), White);
  TableText(44, y, LocalTimeText(dxNoZone, s.DXLOCAL_TIME), Yellow);
  WriteCell(48, y, kSingleBar, FmtReal(FNA(s.DXAZ), 5, 1), LightGreen);
  WriteCell(54, y, kSingleBar, FmtReal(FNA(s.DXEL), 4, 1), LightGreen);
  WriteCell(59, y, kSingleBar, DopplerField(s.D2), LightGreen);
  WriteCell(65, y, kSingleBar, FmtReal(s.PO, 3, 0), LightGreen);
  WriteCell(69, y, kSingleBar, FmtReal(s.DB, 4, 1), LightGreen);
  WriteCell(74, y, kSingleBar, s.SKT, LightRed);
  WriteBar(79, y, kDoubleBar);
}

// The sky temperature, and the offset folded as both the screen and the
// printer show it (the folded value is kept in PO).
void Common_Window_Texts() {
  Sky_Noise_Routine1();
  state.PO = Polarisation_Display(state.PO);
}

void Print_Data_2_Print() {
  auto& s = state;
  const bool noZone = s.InvalidHMTime;
  const bool dxNoZone = DXTimeUnknown();
  std::string line;
  line.reserve(80);
  line += s.GMT_TIME;
  line += ' ';
  line += ZoneLetter(noZone, s.LSST);
  line += LocalTimeText(noZone, s.LOCAL_TIME);
  AddField(line, FmtReal(FNA(s.HMAZ), 5, 1));
  AddField(line, FmtReal(FNA(s.HMEL), 4, 1));
  AddField(line, FmtReal(FNA(s.MDC), 5, 1));
  AddField(line, FmtReal(FNA(s.MGH), 5, 1));
  AddField(line, DopplerField(s.D1));
  line += ' ';
  line += ZoneLetter(dxNoZone, s.DXLST);
  line += LocalTimeText(dxNoZone, s.DXLOCAL_TIME);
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
    .rowTexts = Common_Window_Texts,
    .drawFrame = Format2,
    .screenHeading = ScreenCommonWindow,
    .printHeading = Header2_Print,
    .screenRow = Print_Data_2,
    .printRow = Print_Data_2_Print,
    .gapColumns = kGap,
    .gapWhilePrinting = false,
    .page = {.usesPageLineCount = true, .headingLines = 9},
    .progressText = "Calculating ",
    .status = kCommonAndSunStatus,
};

}  // namespace

const TableSpec& CommonWindowsTable() { return kCommonWindows; }

void Home_DX_Calc() { RunTable(kCommonWindows); }
