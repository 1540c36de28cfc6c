// Sun position table: the Sun for the home station while it is up, and the
// Moon beside it while the Moon is up too.
#include <cmath>
#include <string>

#include "astro/angles.h"
#include "astro/ephemeris_model.h"
#include "astro/moment.h"
#include "console/crt.h"
#include "console/format.h"
#include "console/screen.h"
#include "shared/pstring.h"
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

constexpr int kSingles[] = {11, 17, 23, 28, 34, 40, 52, 57, 63, 69};
constexpr int kDoubles[] = {46};
constexpr FrameColumns kColumns{6, 75, kSingles, kDoubles};

constexpr GapColumn kGap[] = {{6, kDoubleBar}, {11, kSingleBar}, {17, kSingleBar}, {23, kSingleBar}, {28, kSingleBar},
                              {34, kSingleBar}, {40, kSingleBar}, {46, kDoubleBar}, {52, kSingleBar}, {57, kSingleBar},
                              {63, kSingleBar}, {69, kSingleBar}, {75, kDoubleBar}};

// The Moon's columns of the row being written, in degrees with one decimal;
// blank while the Moon is down.
struct MoonTexts {
  PString<5> SSAZ, SSEL, SSRA, SSDC, SSGH;
};
MoonTexts moon;

bool Sun_Step() {
  auto& s = state;
  const BodyView sun = Ephemeris().Sun(TableMoment(), Home_Station());
  if (!(FNA(sun.home.geocentricElevation) > 0)) return false;
  s.SEL = sun.home.elevation;
  s.SAZ = sun.home.azimuth;
  s.SRA = sun.place.ra;
  s.SDC = sun.place.dec;
  s.SGH = sun.place.gha;
  const MoonView m = Ephemeris().Moon(TableMoment(), Home_Station(), nullptr, s.BAND);
  s.MEL = m.home.elevation;
  s.MAZ = m.home.azimuth;
  s.MRA = m.place.ra;
  s.MDC = m.place.dec;
  s.MGH = m.place.gha;
  return true;
}

std::string Degrees1(double radians) { return FmtReal(FNA(radians), 0, 1); }

// Formatted only for a row that is shown.
void Moon_Texts() {
  const auto& s = state;
  if (FNA(s.MEL) < 0) {
    moon.SSAZ = moon.SSRA = moon.SSDC = moon.SSGH = "     ";
    moon.SSEL = "    ";
    return;
  }
  moon.SSEL = Degrees1(s.MEL);
  moon.SSAZ = Degrees1(s.MAZ);
  moon.SSDC = Degrees1(s.MDC);
  moon.SSRA = Degrees1(s.MRA);
  moon.SSGH = Degrees1(s.MGH);
}

std::string RightIn(std::string_view text, size_t width) {
  return text.size() >= width ? std::string(text) : std::string(width - text.size(), ' ') + std::string(text);
}

void Format3() {
  TextColor(Green);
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
  TableText(10, 2, s.TIME, Yellow);
  TableText(17, 2, "Time", LightGreen);
  WriteDayTitle(27, "SUN and MOON for UTC ");
  TableText(8, 4, "HOME STATION", LightRed);
  TableText(22, 4, s.CALL, Yellow);
  TableText(31, 4, s.QTH, Yellow);
  TableText(50, 4, HomeLatitudeText(), Yellow);
  TableText(62, 4, HomeLongitudeText(), Yellow);
  TableText(31, 5, " Sun ", LightRed);
  TableText(58, 5, " Moon ", LightGreen);
  TableText(8, 6, "UTC", LightGreen);
  TableText(12, 6, "Local", Yellow);
  static constexpr const char* kNames[] = {"AZ", "EL", "RA", "DEC", "GHA"};
  static constexpr int kSunX[] = {20, 25, 31, 36, 42};
  static constexpr int kMoonX[] = {49, 54, 60, 65, 71};
  for (int i = 0; i < 5; ++i) {
    TableText(kSunX[i], 6, kNames[i], LightRed);
    TableText(kMoonX[i], 6, kNames[i], LightGreen);
  }
  GotoXY(1, 24);
}

void Header3_Print() {
  auto& s = state;
  const std::string rule = "===================================================================";
  PrinterLine(rule);
  PrinterLine(Cat({" SUN and MOON for UTC ", DayText()}));
  const int modelLines = PrintModelLine(1);
  PrinterLine(rule);
  PrinterLine(Cat({" HOME STATION", std::string(32, ' '), s.TIME, "  Time"}));
  PrinterLine(Cat({" ", s.CALL, std::string(8, ' '), s.QTH}));
  PrinterLine(Cat({" ", HomeLatitudeText(), "   ", HomeLongitudeText()}));
  PrinterLine("===================== Sun ======================= Moon ============");
  PrinterLine(" UTC Local   AZ   EL    RA   DEC   GHA    AZ   EL   RA    DEC   GHA");
  PrinterLine(rule);
  s.PCOUNT = static_cast<int16_t>(s.PCOUNT + 9 + modelLines);
}

void Print_Data_3() {
  auto& s = state;
  const int y = s.COUNT;
  WriteCell(6, y, kDoubleBar, s.GMT_TIME, LightGreen);
  WriteCell(11, y, kSingleBar, std::string(1, s.LSST), White);
  TableText(13, y, s.LOCAL_TIME, Yellow);
  WriteCell(17, y, kSingleBar, FmtReal(FNA(s.SAZ), 5, 1), LightRed);
  WriteCell(23, y, kSingleBar, FmtReal(FNA(s.SEL), 4, 1), LightRed);
  WriteCell(28, y, kSingleBar, FmtReal(FNA(s.SRA), 5, 1), LightRed);
  WriteCell(34, y, kSingleBar, FmtReal(FNA(s.SDC), 5, 1), LightRed);
  WriteCell(40, y, kSingleBar, FmtReal(FNA(s.SGH), 5, 1), LightRed);
  WriteCell(46, y, kDoubleBar, RightIn(moon.SSAZ, 5), LightGreen);
  WriteCell(52, y, kSingleBar, RightIn(moon.SSEL, 4), LightGreen);
  WriteCell(57, y, kSingleBar, RightIn(moon.SSRA, 5), LightGreen);
  WriteCell(63, y, kSingleBar, RightIn(moon.SSDC, 5), LightGreen);
  WriteCell(69, y, kSingleBar, RightIn(moon.SSGH, 5), LightGreen);
  WriteBar(75, y, kDoubleBar);
}

void Print_Data_3_Print() {
  auto& s = state;
  std::string line;
  line.reserve(80);
  line += s.GMT_TIME;
  line += ' ';
  line += s.LSST;
  line += s.LOCAL_TIME;
  AddField(line, FmtReal(FNA(s.SAZ), 5, 1));
  AddField(line, FmtReal(FNA(s.SEL), 4, 1));
  AddField(line, FmtReal(FNA(s.SRA), 5, 1));
  AddField(line, FmtReal(FNA(s.SDC), 5, 1));
  AddField(line, FmtReal(FNA(s.SGH), 5, 1));
  AddField(line, RightIn(moon.SSAZ, 5));
  AddField(line, RightIn(moon.SSEL, 4));
  AddField(line, RightIn(moon.SSRA, 5));
  AddField(line, RightIn(moon.SSDC, 5));
  AddField(line, RightIn(moon.SSGH, 5));
  PrinterLine(line);
  ++s.PCOUNT;
}

const TableSpec kSunTable{
    .firstRow = 8,
    .setObserver = nullptr,
    .step = Sun_Step,
    .rowTexts = Moon_Texts,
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
