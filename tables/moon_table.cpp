// Moon position table: where the Moon stands for the home station while it
// is up, with the sky temperature, the echo's Doppler shift and path loss,
// and the Sun while it is up too.
#include <cmath>
#include <string>

#include "astro/angles.h"
#include "astro/ephemeris_model.h"
#include "astro/moment.h"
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

constexpr int kSingles[] = {10, 16, 23, 29, 36, 43, 48, 54, 67};
constexpr int kDoubles[] = {60};
constexpr FrameColumns kColumns{5, 73, kSingles, kDoubles};

constexpr GapColumn kGap[] = {{5, kDoubleBar}, {10, kSingleBar}, {16, kSingleBar}, {23, kSingleBar}, {29, kSingleBar},
                              {36, kSingleBar}, {43, kSingleBar}, {48, kSingleBar}, {54, kSingleBar}, {60, kDoubleBar},
                              {67, kSingleBar}, {73, kDoubleBar}};

bool Moon_Step() {
  auto& s = state;
  const MoonView m = Ephemeris().MoonIfUp(TableMoment(), Home_Station(), nullptr, s.BAND);
  if (!m.up || std::trunc(FNA(m.home.geocentricElevation)) <= 0) return false;
  const BodyView sun = Ephemeris().Sun(TableMoment(), Home_Station());
  s.MEL = m.home.elevation;
  s.MAZ = m.home.azimuth;
  s.MRA = m.place.ra;
  s.MDC = m.place.dec;
  s.MGH = m.place.gha;
  s.SEL = sun.home.elevation;
  s.SAZ = sun.home.azimuth;
  s.DV = m.echoDoppler;
  s.RO = m.distanceRatio;
  const double ro4 = s.RO * s.RO * s.RO * s.RO;
  s.DB = std::log(ro4) * -10 / std::log(10.0);
  s.DB = (10 * s.DB + 0.5) / 10;
  s.DB = s.DB - 1.03;
  if (s.DB >= 0) s.DB = -0.00000001;
  return true;
}

void Format1() {
  TextColor(Green);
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
  TableText(7, 2, "MOON LOCATION", LightGreen);
  TableText(21, 2, s.TIME, Yellow);
  TableText(28, 2, "Time", LightGreen);
  TableText(35, 2, s.CALL, Yellow);
  TableText(43, 2, s.QTH, Yellow);
  TableText(63, 2, HomeLatitudeText(), Yellow);
  TableText(7, 3, "UTC", LightGreen);
  TableText(11, 3, s.W, Yellow);
  const std::string date = Cat({" ", DateText(), " ", MHzText()});
  TableText(20, 3, date, Yellow);
  TableText(20 + static_cast<int>(date.size()), 3, " MHz", LightGreen);
  TableText(43, 3, "Beam Width", LightGreen);
  TableText(54, 3, FmtReal(s.BW, 0, 1) + kDegreeSign, Yellow);
  TableText(62, 3, HomeLongitudeText(), Yellow);
  TableText(29, 4, " Moon ", LightGreen);
  TableText(65, 4, " Sun ", LightRed);
  TableText(7, 5, "UTC", LightGreen);
  TableText(11, 5, "Local", Yellow);
  TableText(19, 5, "AZ", LightGreen);
  TableText(25, 5, "EL", LightGreen);
  TableText(31, 5, "DEC", LightGreen);
  TableText(38, 5, "GHA", LightGreen);
  TableText(44, 5, std::string("T") + kDegreeSign + "K", LightRed);
  TableText(49, 5, "HM-HM", LightGreen);
  TableText(57, 5, "dB", LightGreen);
  TableText(63, 5, "AZ", LightRed);
  TableText(70, 5, "EL", LightRed);
  TextColor(LightGreen);
  GotoXY(5, 24);
}

void Header1_Print() {
  auto& s = state;
  const std::string rule(70, '=');
  PrinterLine(rule);
  PrinterLine(Cat({"MOON LOCATION    ", s.TIME, " Time   Location ", s.CALL, "     ", s.QTH}));
  PrinterLine(Cat({"UTC ", DayText(), "       Beam Width ", FmtReal(s.BW, 0, 1),
                   std::string_view(&kDegreeSign, 1), "  ", HomeLatitudeText(), "   ", HomeLongitudeText()}));
  const int modelLines = PrintModelLine(0);
  PrinterLine("=============== Moon ======================================== Sun ====");
  PrinterLine("  UTC Local   AZ     EL   DEC    GHA     TK HM-HM   dB  |  AZ    EL ");
  PrinterLine(rule);
  s.PCOUNT = static_cast<int16_t>(s.PCOUNT + 6 + modelLines);
}

bool SunUp() { return FNA(state.SEL) > 0; }

void Print_Data_1() {
  auto& s = state;
  const int y = s.COUNT;
  const bool noZone = s.InvalidHMTime;
  WriteCell(5, y, kDoubleBar, s.GMT_TIME, LightGreen);
  WriteCell(10, y, kSingleBar, std::string(1, ZoneLetter(noZone, s.LSST)), White);
  TableText(12, y, LocalTimeText(noZone, s.LOCAL_TIME), Yellow);
  WriteCell(16, y, kSingleBar, FmtReal(FNA(s.MAZ), 6, 2), LightGreen);
  WriteCell(23, y, kSingleBar, FmtReal(FNA(s.MEL), 5, 2), LightGreen);
  WriteCell(29, y, kSingleBar, FmtReal(FNA(s.MDC), 6, 2), LightGreen);
  WriteCell(36, y, kSingleBar, FmtReal(FNA(s.MGH), 6, 2), LightGreen);
  WriteCell(43, y, kSingleBar, s.SKT, s.SKT == " Ecl" ? LightMagenta : LightRed);
  WriteCell(48, y, kSingleBar, DopplerField(s.DV), LightGreen);
  WriteCell(54, y, kSingleBar, FmtReal(s.DB, 4, 2), LightGreen);
  WriteBar(60, y, kDoubleBar);
  if (SunUp()) {
    TableText(61, y, FmtReal(FNA(s.SAZ), 6, 2), LightRed);
    WriteCell(67, y, kSingleBar, FmtReal(FNA(s.SEL), 5, 2), LightRed);
  } else {
    // The Sun columns keep the blank frame.
    TableText(61, y, "      ", Green);
    WriteCell(67, y, kSingleBar, "     ", Green);
  }
  WriteBar(73, y, kDoubleBar);
}

void Print_Data_1_Print() {
  auto& s = state;
  const bool noZone = s.InvalidHMTime;
  std::string line;
  line.reserve(80);
  line += ' ';
  line += s.GMT_TIME;
  line += ' ';
  line += ZoneLetter(noZone, s.LSST);
  line += LocalTimeText(noZone, s.LOCAL_TIME);
  AddField(line, FmtReal(FNA(s.MAZ), 6, 2));
  AddField(line, FmtReal(FNA(s.MEL), 5, 2));
  AddField(line, FmtReal(FNA(s.MDC), 6, 2));
  AddField(line, FmtReal(FNA(s.MGH), 6, 2));
  line += ' ';
  line += s.SKT;
  AddField(line, DopplerField(s.DV));
  AddField(line, FmtReal(s.DB, 4, 2));
  line += " | ";
  if (SunUp()) {
    line += FmtReal(FNA(s.SAZ), 6, 2);
    AddField(line, FmtReal(FNA(s.SEL), 5, 2));
  }
  PrinterLine(line);
  ++s.PCOUNT;
}

const TableSpec kMoonTable{
    .firstRow = 7,
    .setObserver = nullptr,
    .step = Moon_Step,
    .rowTexts = Sky_Noise_Routine,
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
