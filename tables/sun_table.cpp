// Sun position table on the screen and the printer: the frame, the day
// headings and the rows of the Sun table's calculation.
#include <optional>
#include <string>

#include "console/colour_roles.h"
#include "console/crt.h"
#include "console/format.h"
#include "console/screen.h"
#include "printer/heading.h"
#include "printer/print_job.h"
#include "shared/pstring.h"
#include "shared/state.h"
#include "tables/day_heading.h"
#include "tables/row_fields.h"
#include "tables/screen_cells.h"
#include "tables/sun_row.h"
#include "tables/sun_text.h"
#include "tables/table_frame.h"
#include "tables/table_moment.h"
#include "tables/table_specs.h"
#include "tables/tables.h"

namespace {

constexpr int kSingles[] = {11, 17, 23, 28, 34, 40, 52, 57, 63, 69};
constexpr int kDoubles[] = {46};
constexpr FrameColumns kColumns{6, 75, kSingles, kDoubles};

constexpr GapColumn kGap[] = {{6, kDoubleBar}, {11, kSingleBar}, {17, kSingleBar}, {23, kSingleBar}, {28, kSingleBar},
                              {34, kSingleBar}, {40, kSingleBar}, {46, kDoubleBar}, {52, kSingleBar}, {57, kSingleBar},
                              {63, kSingleBar}, {69, kSingleBar}, {75, kDoubleBar}};

// The row the run keeps at its step, its texts once it is shown, and what
// its sweep keeps from step to step (the moments ahead that surely keep none).
std::optional<SunRow> row;
SunTexts texts;
TableSweep sweep;

bool Sun_Step() {
  row = SunRowAt(TableMoment(), TableStationsNow(false), TableSettingsNow(), &sweep);
  return row.has_value();
}

void Sun_Texts() { texts = SunRowTexts(*row); }

void Format3() {
  TextColor(Role::Frame);
  FrameLine(kColumns, 1, FrameLineKind::Top);
  FrameBars(kColumns, 2, BarSet::Edges);
  FrameLine(kColumns, 3, FrameLineKind::Rule);
  FrameBars(kColumns, 4, BarSet::Edges);
  FrameLine(kColumns, 5, FrameLineKind::HeadRule);
  FrameBars(kColumns, 6, BarSet::All);
  FrameLine(kColumns, 7, FrameLineKind::CrossRule);
  for (int y = 8; y <= 22; ++y) FrameBars(kColumns, y, BarSet::All);
  FrameLine(kColumns, 23, FrameLineKind::Bottom);
}

void Header3() {
  auto& s = state;
  StartDayHeading();
  TableText(10, 2, s.TIME, Role::Value);
  TableText(17, 2, "Time", Role::Label);
  WriteDayTitle(27, "SUN and MOON for UTC ");
  TableText(8, 4, "HOME STATION", Role::HomeStation);
  TableText(22, 4, s.CALL, Role::Value);
  TableText(31, 4, s.QTH, Role::Value);
  TableText(50, 4, HomeLatitudeText(), Role::Value);
  TableText(62, 4, HomeLongitudeText(), Role::Value);
  TableText(31, 5, " Sun ", Role::Sun);
  TableText(58, 5, " Moon ", Role::Label);
  TableText(8, 6, "UTC", Role::Label);
  TableText(12, 6, "Local", Role::ColumnHeading);
  static constexpr const char* kNames[] = {"AZ", "EL", "RA", "DEC", "GHA"};
  static constexpr int kSunX[] = {20, 25, 31, 36, 42};
  static constexpr int kMoonX[] = {49, 54, 60, 65, 71};
  for (int i = 0; i < 5; ++i) {
    TableText(kSunX[i], 6, kNames[i], Role::Sun);
    TableText(kMoonX[i], 6, kNames[i], Role::Label);
  }
  GotoXY(1, 24);
}

void Header3_Print() { PrintHeading(SunPrintedHeading()); }

void Print_Data_3() {
  const SunTexts& t = texts;
  const int y = state.COUNT;
  WriteCell(6, y, kDoubleBar, t.utc, Role::Figure);
  WriteCell(11, y, kSingleBar, std::string(1, t.zone), Role::ZoneMark);
  TableText(13, y, t.local, Role::LocalTime);
  WriteCell(17, y, kSingleBar, t.az, Role::Sun);
  WriteCell(23, y, kSingleBar, t.el, Role::Sun);
  WriteCell(28, y, kSingleBar, t.ra, Role::Sun);
  WriteCell(34, y, kSingleBar, t.dec, Role::Sun);
  WriteCell(40, y, kSingleBar, t.gha, Role::Sun);
  WriteCell(46, y, kDoubleBar, t.moonAz, Role::Figure);
  WriteCell(52, y, kSingleBar, t.moonEl, Role::Figure);
  WriteCell(57, y, kSingleBar, t.moonRa, Role::Figure);
  WriteCell(63, y, kSingleBar, t.moonDec, Role::Figure);
  WriteCell(69, y, kSingleBar, t.moonGha, Role::Figure);
  WriteBar(75, y, kDoubleBar);
}

void Print_Data_3_Print() {
  PrinterLine(SunPrintedLine(texts));
  ++state.PCOUNT;
}

const TableSpec kSunTable{
    .firstRow = 8,
    .setObserver = nullptr,
    .step = Sun_Step,
    .rowTexts = Sun_Texts,
    .drawFrame = Format3,
    .screenHeading = Header3,
    .printHeading = Header3_Print,
    .screenRow = Print_Data_3,
    .printRow = Print_Data_3_Print,
    .gapColumns = kGap,
    .gapWhilePrinting = false,
    .page = {.usesPageLineCount = true, .headingLines = 9},
    .progressText = "Calculating",
    .status = kCommonAndSunStatus,
};

}  // namespace

const TableSpec& SunTable() { return kSunTable; }

void Home_Sun_Calc() { RunTable(kSunTable); }
