// Moon position table on the screen and the printer: the frame, the day
// headings and the rows of the Moon table's calculation.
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
#include "tables/moon_row.h"
#include "tables/moon_text.h"
#include "tables/row_fields.h"
#include "tables/screen_cells.h"
#include "tables/table_frame.h"
#include "tables/table_moment.h"
#include "tables/table_specs.h"
#include "tables/tables.h"

namespace {

constexpr int kSingles[] = {10, 16, 23, 29, 36, 43, 48, 54, 67};
constexpr int kDoubles[] = {60};
constexpr FrameColumns kColumns{5, 73, kSingles, kDoubles};

constexpr GapColumn kGap[] = {{5, kDoubleBar}, {10, kSingleBar}, {16, kSingleBar}, {23, kSingleBar}, {29, kSingleBar},
                              {36, kSingleBar}, {43, kSingleBar}, {48, kSingleBar}, {54, kSingleBar}, {60, kDoubleBar},
                              {67, kSingleBar}, {73, kDoubleBar}};

// The row the run keeps at its step, its texts once it is shown, and what
// its sweep keeps from step to step (the moments ahead that surely keep none).
std::optional<MoonRow> row;
MoonTexts texts;
TableSweep sweep;

bool Moon_Step() {
  row = MoonRowAt(TableMoment(), TableStationsNow(false), TableSettingsNow(), &sweep);
  return row.has_value();
}

void Moon_Texts() { texts = MoonRowTexts(*row); }

void Format1() {
  TextColor(Role::Frame);
  FrameLine(kColumns, 1, FrameLineKind::Top);
  FrameBars(kColumns, 2, BarSet::Edges);
  FrameBars(kColumns, 3, BarSet::Edges);
  FrameLine(kColumns, 4, FrameLineKind::HeadRule);
  FrameBars(kColumns, 5, BarSet::All);
  FrameLine(kColumns, 6, FrameLineKind::CrossRule);
  for (int y = 7; y <= 22; ++y) FrameBars(kColumns, y, BarSet::All);
  FrameLine(kColumns, 23, FrameLineKind::Bottom);
}

void Header1() {
  auto& s = state;
  StartDayHeading();
  TableText(7, 2, "MOON LOCATION", Role::Heading);
  TableText(21, 2, s.TIME, Role::Value);
  TableText(28, 2, "Time", Role::Label);
  TableText(35, 2, s.CALL, Role::Value);
  TableText(43, 2, s.QTH, Role::Value);
  TableText(63, 2, HomeLatitudeText(), Role::Value);
  TableText(7, 3, "UTC", Role::Label);
  TableText(11, 3, s.W, Role::Value);
  const std::string date = Cat({" ", DateText(), " ", MHzText()});
  TableText(20, 3, date, Role::Value);
  TableText(20 + static_cast<int>(date.size()), 3, " MHz", Role::Label);
  TableText(43, 3, "Beam Width", Role::Label);
  TableText(54, 3, FmtReal(s.BW, 0, 1) + kDegreeSign, Role::Value);
  TableText(62, 3, HomeLongitudeText(), Role::Value);
  TableText(29, 4, " Moon ", Role::Label);
  TableText(65, 4, " Sun ", Role::Sun);
  TableText(7, 5, "UTC", Role::Label);
  TableText(11, 5, "Local", Role::ColumnHeading);
  TableText(19, 5, "AZ", Role::Label);
  TableText(25, 5, "EL", Role::Label);
  TableText(31, 5, "DEC", Role::Label);
  TableText(38, 5, "GHA", Role::Label);
  TableText(44, 5, std::string("T") + kDegreeSign + "K", Role::Sky);
  TableText(49, 5, "HM-HM", Role::Label);
  TableText(57, 5, "dB", Role::Label);
  TableText(63, 5, "AZ", Role::Sun);
  TableText(70, 5, "EL", Role::Sun);
  TextColor(Role::Figure);
  GotoXY(5, 24);
}

void Header1_Print() { PrintHeading(MoonPrintedHeading()); }

void Print_Data_1() {
  const MoonTexts& t = texts;
  const int y = state.COUNT;
  WriteCell(5, y, kDoubleBar, t.utc, Role::Figure);
  WriteCell(10, y, kSingleBar, std::string(1, t.zone), Role::ZoneMark);
  TableText(12, y, t.local, Role::LocalTime);
  WriteCell(16, y, kSingleBar, t.az, Role::Figure);
  WriteCell(23, y, kSingleBar, t.el, Role::Figure);
  WriteCell(29, y, kSingleBar, t.dec, Role::Figure);
  WriteCell(36, y, kSingleBar, t.gha, Role::Figure);
  WriteCell(43, y, kSingleBar, t.sky, t.eclipse ? Role::Eclipse : Role::Sky);
  WriteCell(48, y, kSingleBar, t.doppler, Role::Figure);
  WriteCell(54, y, kSingleBar, t.pathLoss, Role::Figure);
  WriteBar(60, y, kDoubleBar);
  if (t.sunUp) {
    TableText(61, y, t.sunAz, Role::Sun);
    WriteCell(67, y, kSingleBar, t.sunEl, Role::Sun);
  } else {
    // The Sun columns keep the blank frame.
    TableText(61, y, "      ", Role::Frame);
    WriteCell(67, y, kSingleBar, "     ", Role::Frame);
  }
  WriteBar(73, y, kDoubleBar);
}

void Print_Data_1_Print() {
  PrinterLine(MoonPrintedLine(texts));
  ++state.PCOUNT;
}

const TableSpec kMoonTable{
    .firstRow = 7,
    .setObserver = nullptr,
    .step = Moon_Step,
    .rowTexts = Moon_Texts,
    .drawFrame = Format1,
    .screenHeading = Header1,
    .printHeading = Header1_Print,
    .screenRow = Print_Data_1,
    .printRow = Print_Data_1_Print,
    .gapColumns = kGap,
    .gapWhilePrinting = true,
    .page = {.usesPageLineCount = false, .headingLines = 6},
    .progressText = "Calculating",
    .status =
        {
            .progress = {5, 24},
            .park = {5, 25},
            .completedX = 5,
            .escX = 23,
            .plusX = 47,
            .completionClear = {5, 25},
            .completionClearCount = 15,
        },
};

}  // namespace

const TableSpec& MoonTable() { return kMoonTable; }

void Home_Moon_Calc() { RunTable(kMoonTable); }
