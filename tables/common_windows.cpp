// Common EME windows on the screen and the printer: the frame, the day
// headings and the rows of the common-window table's calculation.
#include <optional>
#include <string>

#include "console/colour_roles.h"
#include "console/crt.h"
#include "console/format.h"
#include "console/screen.h"
#include "printer/heading.h"
#include "printer/print_job.h"
#include "shared/state.h"
#include "tables/day_heading.h"
#include "tables/row_fields.h"
#include "tables/screen_cells.h"
#include "tables/table_frame.h"
#include "tables/table_moment.h"
#include "tables/table_specs.h"
#include "tables/tables.h"
#include "tables/window_row.h"
#include "tables/window_text.h"

namespace {

constexpr int kSingles[] = {7, 13, 19, 24, 30, 36, 48, 54, 59, 65, 69, 74};
constexpr int kDoubles[] = {42};
constexpr FrameColumns kColumns{2, 79, kSingles, kDoubles};

constexpr GapColumn kGap[] = {{2, kDoubleBar}, {7, kSingleBar}, {13, kSingleBar}, {19, kSingleBar}, {24, kSingleBar},
                              {30, kSingleBar}, {36, kSingleBar}, {42, kDoubleBar}, {48, kSingleBar}, {54, kSingleBar},
                              {59, kSingleBar}, {65, kSingleBar}, {69, kSingleBar}, {74, kSingleBar}, {79, kDoubleBar}};

// The row the run keeps at its step, its texts once it is shown, and what
// its sweep keeps from step to step (the moments ahead that surely keep none).
std::optional<WindowRow> row;
WindowTexts texts;
TableSweep sweep;

bool Common_Window_Step() {
  row = WindowRowAt(TableMoment(), TableStationsNow(true), TableSettingsNow(), &sweep);
  return row.has_value();
}

void Common_Window_Texts() { texts = WindowRowTexts(*row); }

void Format2() {
  TextColor(Role::Frame);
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

void ScreenCommonWindow() {
  auto& s = state;
  StartDayHeading();
  TableText(16, 2, std::string(60, ' '), Role::Text);
  WriteDayTitle(16, "COMMON MOON WINDOW for UTC ");
  TableText(4, 4, "HOME STATION", Role::HomeStation);
  TableText(44, 4, "DX STATION", Role::DxStation);
  const std::string mhz = MHzText();
  TableText(64, 4, mhz, Role::Value);
  TableText(64 + static_cast<int>(mhz.size()), 4, " MHz", Role::Label);
  TableText(20, 4, s.TIME, Role::Value);
  TableText(29, 4, "Time", Role::Label);
  TableText(4, 5, s.CALL, Role::Value);
  TableText(20, 5, s.QTH, Role::Value);
  TableText(4, 6, HomeLatitudeText(), Role::Value);
  TableText(20, 6, HomeLongitudeText(), Role::Value);
  if (s.LocationSelected) {
    TableText(44, 5, s.DataCallSign, Role::Value);
    TableText(64, 5, s.DXGrid, Role::Value);
  } else if (s.DXSelected == 1) {
    TableText(44, 5, s.DXCALL, Role::Value);
    TableText(64, 5, s.DXQTH, Role::Value);
  }
  TableText(44, 6, DXLatitudeText(), Role::Value);
  TableText(64, 6, DXLongitudeText(), Role::Value);
  TableText(4, 8, "UTC", Role::Label);
  TableText(8, 8, "Local", Role::ColumnHeading);
  TableText(16, 8, "AZ", Role::Label);
  TableText(21, 8, "EL", Role::Label);
  TableText(26, 8, "DEC", Role::Label);
  TableText(32, 8, "GHA", Role::Label);
  TableText(37, 8, "HM-HM", Role::Label);
  TableText(43, 8, "Local", Role::ColumnHeading);
  TableText(51, 8, "AZ", Role::Label);
  TableText(56, 8, "EL", Role::Label);
  TableText(60, 8, "HM-DX", Role::Label);
  TableText(66, 8, "POL", Role::Label);
  TableText(71, 8, "dB", Role::Label);
  TableText(75, 8, std::string("T") + kDegreeSign + "K", Role::Sky);
  TextColor(Role::Figure);
  GotoXY(1, 24);
}

void Header2_Print() { PrintHeading(WindowPrintedHeading()); }

void Print_Data_2() {
  const WindowTexts& t = texts;
  const int y = state.COUNT;
  WriteCell(2, y, kDoubleBar, t.utc, Role::Figure);
  WriteCell(7, y, kSingleBar, std::string(1, t.zone), Role::ZoneMark);
  TableText(9, y, t.local, Role::LocalTime);
  WriteCell(13, y, kSingleBar, t.az, Role::Figure);
  WriteCell(19, y, kSingleBar, t.el, Role::Figure);
  WriteCell(24, y, kSingleBar, t.dec, Role::Figure);
  WriteCell(30, y, kSingleBar, t.gha, Role::Figure);
  WriteCell(36, y, kSingleBar, t.doppler, Role::Figure);
  WriteCell(42, y, kDoubleBar, std::string(1, t.dxZone), Role::ZoneMark);
  TableText(44, y, t.dxLocal, Role::LocalTime);
  WriteCell(48, y, kSingleBar, t.dxAz, Role::Figure);
  WriteCell(54, y, kSingleBar, t.dxEl, Role::Figure);
  WriteCell(59, y, kSingleBar, t.dxDoppler, Role::Figure);
  WriteCell(65, y, kSingleBar, t.polarisation, Role::Figure);
  WriteCell(69, y, kSingleBar, t.pathLoss, Role::Figure);
  WriteCell(74, y, kSingleBar, t.sky, Role::Sky);
  WriteBar(79, y, kDoubleBar);
}

void Print_Data_2_Print() {
  PrinterLine(WindowPrintedLine(texts));
  ++state.PCOUNT;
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
