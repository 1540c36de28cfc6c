// The EME budget calculator screen.
#include <cmath>
#include <limits>
#include <string>

#include "console/crt.h"
#include "console/format.h"
#include "console/keyboard.h"
#include "console/screen.h"
#include "core/settings_file.h"
#include "core/station_setup.h"
#include "performance/antenna_gain.h"
#include "performance/budget_bands.h"
#include "performance/budget_fields.h"
#include "performance/budget_results.h"
#include "performance/eme_budget.h"
#include "performance/field_text.h"
#include "performance/performance.h"
#include "shared/state.h"

namespace {
// Working variables of the budget, kept between visits like the rest of the
// program's state.
struct BudgetWork {
  double Path_Loss = 0;
  double Ta = 0;
  double K = BudgetBoltzmann;
  BudgetResults results;
  // TempTx_Output ... TempBAnt_Gain: the value each input had before its last
  // entry, by SELECT - 1 (0 to 5 station A, 10 to 15 station B).
  double Temp[BudgetStationB + BudgetFieldCount] = {};
  int SELECT = 1;
};
BudgetWork work;

double& TempOf(int select) { return work.Temp[select - 1]; }

constexpr int kTableColumns[] = {11, 20, 28, 32, 40, 46, 55, 65, 73};
constexpr int kLowerColumns[] = {28, 65, 73};
constexpr int kPathLossColumn = 58;
constexpr int kPathLossRoom = 7;
constexpr int kResultColumn = 67;
constexpr int kResultRoom = 6;
constexpr int kCrossRowAatB = 17;
constexpr int kCrossRowBatA = 19;
constexpr int kBandX = 35;
constexpr int kBandY = 6;

void Cell(int x, int y, char c) { XYstring(x, y, std::string(1, c), Role::Frame); }

// A horizontal rule of the frame: fill between the ends, the given corner or
// tee at each end and at every inner column.
template <size_t N>
void Rule(int row, const int (&columns)[N], char first, char inner, char last) {
  HorStr(columns[0], row, columns[N - 1] - columns[0] + 1, Role::Frame, state.A11);
  Cell(columns[0], row, first);
  for (size_t i = 1; i + 1 < N; ++i) Cell(columns[i], row, inner);
  Cell(columns[N - 1], row, last);
}

template <size_t N>
void Uprights(int row, const int (&columns)[N]) {
  for (int x : columns) Cell(x, row, state.A3);
}

BudgetStation StationOf(bool b) {
  const SharedState& s = state;
  if (b) return {s.BTx_Output, s.BTx_Feed, s.BRx_NF, s.BRx_Feed, s.BRx_BW, s.BAnt_Gain};
  return {s.Tx_Output, s.Tx_Feed, s.Rx_NF, s.Rx_Feed, s.Rx_BW, s.Ant_Gain};
}

// The value of a field as the table shows it, in the given colours; the
// field's cells are blanked first so no figure of a longer one is left.
void DrawField(int select, Role r) {
  const BudgetField& f = FieldOf(select);
  const int row = RowOf(select);
  HorStr(f.column, row, f.room, Role::Value, ' ');
  XYstring(f.column, row, FieldText(ValueOf(select), f.showWidth, f.showDecimals, f.room), r);
}

void DrawResult(int row, std::optional<double> value) {
  XYstring(kResultColumn, row, std::string(kResultRoom, ' '), Role::Result);
  XYstring(kResultColumn, row, FieldText(value, 2, 2, kResultRoom), Role::Result);
}

void DrawStation(bool b, std::optional<double> pathLoss, std::optional<double> echoSN) {
  const int base = b ? BudgetStationB : 0;
  const int row = b ? BudgetRowB : BudgetRowA;
  for (int i = 1; i <= BudgetFieldCount; ++i) DrawField(base + i, Role::Value);
  XYstring(kPathLossColumn, row, std::string(kPathLossRoom, ' '), Role::Supplied);
  XYstring(kPathLossColumn, row, FieldText(pathLoss, 3, 1, kPathLossRoom), Role::Supplied);
  DrawResult(row, echoSN);
}

// Step 2 of the key loop: band, results and values, then the small cursor.
void ShowBudget() {
  GotoXY(kBandX, kBandY);
  TextColor(Role::Value);
  BudgetFreq();
  Freq_Band();
  TextColor(Role::Text);
  CursorSmall();
}

// Puts the cursor on the field named by SELECT, highlighted, after putting
// back the plain look of every field the cursor can have come from.
void EnterField() {
  const int s = work.SELECT;
  CursorOff();
  DrawField(FieldLeft(s), Role::Value);
  DrawField(FieldRight(s), Role::Value);
  DrawField(OtherStation(s), Role::Value);
  DrawField(s, Role::Selection);
  TextBackground(Role::Text);
  GotoXY(FieldOf(s).column, RowOf(s));
}

// NumberCheck until a value at least `minimum` is accepted (a smaller one
// sounds the bell and asks again). False after Escape; value is then as it was.
bool EnterNumber(double& value, double offered, double maximum, double minimum, int x, int y, int chars,
                 int width, int decimals, std::string_view mask) {
  for (;;) {
    double typed = std::numeric_limits<double>::quiet_NaN();
    NumberCheck(typed, offered, maximum, x, y, chars, width, decimals, std::string(mask));
    if (std::isnan(typed)) return false;
    if (typed >= minimum) {
      value = typed;
      return true;
    }
    Beep();
  }
}

void EditField() {
  const int s = work.SELECT;
  const BudgetField& f = FieldOf(s);
  CursorSmall();
  TextColor(Role::BudgetEntry);
  if (EnterNumber(ValueOf(s), TempOf(s), f.maximum, f.minimum, f.column, RowOf(s), f.chars, f.entryWidth,
                  f.entryDecimals, f.mask)) {
    TempOf(s) = ValueOf(s);
  }
  TextColor(Role::Text);
  // The entry blanks and writes around its field, over the table lines.
  Uprights(RowOf(s), kTableColumns);
}

// Beam widths below this are refused: the gain would pass the field's limit.
constexpr double kNarrowestBeam = 0.1;
// The entry takes no more; a wider one offered would not fit its four cells.
constexpr double kWidestBeam = 99.9;
// Both beam widths are typed in columns 23 to 26, before the degree sign at
// 27 and the lower table from 28.
constexpr int kBeamColumn = 23;

// One plane's line: its label and the degree sign; with a width, that width
// in its four cells (the entry blanks and writes beside its field).
void BeamLine(int row, const char* label, const double* width = nullptr) {
  const std::string degree(1, static_cast<char>(248));
  XYstring(10, row, std::string(label) + "     " + degree, Role::ToolLabel);
  if (width) XYstring(kBeamColumn, row, FmtReal(*width, 4, 1), Role::Value);
  TextColor(Role::Entry);
}

void AntennaGainCalc() {
  XYstring(13, 17, "Antennae Gain", Role::ToolHeading);
  double offered = BeamWidthOfGain(state.Ant_Gain);
  if (!std::isfinite(offered) || offered > kWidestBeam) offered = kWidestBeam;
  if (offered < kNarrowestBeam) offered = kNarrowestBeam;
  state.BW = offered;
  BeamLine(18, "-3dB E Plane");
  double ePlane = state.BW;
  EnterNumber(ePlane, state.BW, kWidestBeam, kNarrowestBeam, kBeamColumn, 18, 4, 1, 1, "  ");
  state.BW = ePlane;
  BeamLine(18, "-3dB E Plane", &ePlane);
  BeamLine(19, "-3dB H Plane");
  double hPlane = ePlane;
  EnterNumber(hPlane, ePlane, kWidestBeam, kNarrowestBeam, kBeamColumn, 19, 4, 1, 1, "  ");
  state.BW = hPlane;
  for (int row = 17; row <= 19; ++row) XYstring(10, row, std::string(18, ' '), Role::Text);
  if (const auto gain = GainOfBeamWidths(ePlane, hPlane)) {
    state.Ant_Gain = *gain;
    TempOf(6) = state.Ant_Gain;  // the gain field offers the computed gain next
  }
  DrawField(6, Role::Value);
  work.SELECT = 6;
}

void DrawScreen() {
  Format5();
  Header5();
}
}  // namespace

void Format5() {
  TextRole(Role::Text);
  ClrScr();
  const SharedState& s = state;
  Rule(9, kTableColumns, s.A9, s.A21, s.A4);
  Uprights(10, kTableColumns);
  Uprights(11, kTableColumns);
  Rule(12, kTableColumns, s.A10, s.A24, s.A18);
  Uprights(BudgetRowA, kTableColumns);
  Rule(14, kTableColumns, s.A10, s.A24, s.A18);
  Uprights(BudgetRowB, kTableColumns);
  Rule(16, kTableColumns, s.A8, s.A20, s.A18);
  Cell(28, 16, s.A24);
  Cell(65, 16, s.A24);
  Uprights(kCrossRowAatB, kLowerColumns);
  Rule(18, kLowerColumns, s.A10, s.A24, s.A18);
  Uprights(kCrossRowBatA, kLowerColumns);
  Rule(20, kLowerColumns, s.A8, s.A20, s.A5);
}

void Header5() {
  Center(1, "EME BUDGET CALCULATOR", Role::Title);
  const struct {
    int x;
    const char* top;
    const char* bottom;
    int xBottom;
  } headings[] = {
      {12, "TX Power", "OUTPUT W", 12}, {21, "TX Feed", "Loss", 22},     {29, "RX", "N/F", 29},
      {33, "RX Feed", "Loss", 34},      {41, "RX BW", "in Hz", 41},      {47, "ANT Gain", "in dBi", 48},
      {56, "Path Loss", "(Perigee)", 56}, {67, "S/N of", "Echo", 67},
  };
  for (const auto& h : headings) {
    XYstring(h.x, 10, h.top, Role::Text);
    XYstring(h.xBottom, 11, h.bottom, Role::Text);
  }
  XYstring(1, BudgetRowA, "Station A", Role::StationA);
  XYstring(1, BudgetRowB, "Station B", Role::StationB);
  XYstring(30, kCrossRowAatB, "Station A", Role::StationA);
  XYstring(39, kCrossRowAatB, " as received by", Role::Label);
  XYstring(54, kCrossRowAatB, " Station B", Role::StationB);
  XYstring(30, kCrossRowBatA, "Station B", Role::StationB);
  XYstring(39, kCrossRowBatA, " as received by", Role::Label);
  XYstring(54, kCrossRowBatA, " Station A", Role::StationA);

  XYstring(5, 24, "[F2]", Role::Key);
  XYstring(9, 24, " Save Data", Role::KeyAction);
  XYstring(30, 24, "[+/-]", Role::Key);
  XYstring(35, 24, " Change Frequency", Role::KeyAction);
  XYstring(60, 24, "[F3]", Role::Key);
  XYstring(64, 24, " Ant Gain Calc.", Role::KeyAction);
  XYstring(5, 25, "[Esc]", Role::Key);
  XYstring(10, 25, " to Exit", Role::KeyAction);
  XYstring(30, 25, "[Return]", Role::Key);
  XYstring(38, 25, " to Enter Data", Role::KeyAction);
  XYstring(60, 25, std::string{static_cast<char>(27), static_cast<char>(18), static_cast<char>(26)}, Role::Key);
  XYstring(63, 25, "  to Move Cursor", Role::KeyAction);

  Center(3, "Frequency Selection", Role::Heading);
  SingleBox(34, 5, 46, 7, Role::PanelFrame);
}

void BudgetFreq() {
  const auto band = BudgetBandOf(state.B);
  if (band) {
    Write(band->label);
    work.Path_Loss = band->Path_Loss;
    work.Ta = band->Ta;
  }
  // Without a known band there is no path loss to speak of: every result
  // waits for a band to be chosen.
  const std::optional<double> pathLoss = band ? std::optional<double>(work.Path_Loss) : std::nullopt;
  work.results = ComputeBudget(StationOf(false), StationOf(true), work.Path_Loss, work.Ta, work.K);
  const BudgetResults& r = work.results;
  DrawStation(false, pathLoss, band ? r.S_N : std::nullopt);
  DrawStation(true, pathLoss, band ? r.BS_N : std::nullopt);
  DrawResult(kCrossRowAatB, band ? r.AatBS_N : std::nullopt);
  DrawResult(kCrossRowBatA, band ? r.BatAS_N : std::nullopt);
}

void EME_Calc() {
  work.K = BudgetBoltzmann;
  for (int i = 1; i <= BudgetFieldCount; ++i) {
    TempOf(i) = ValueOf(i);
    TempOf(BudgetStationB + i) = ValueOf(BudgetStationB + i);
  }
  work.SELECT = 1;
  DrawScreen();
  CursorOff();
  for (;;) {
    ShowBudget();
    EnterField();
    for (bool stay = true; stay;) {
      char Ch = 0;
      bool Fk = false;
      KeyType k = NullKey;  // a key InKey does not know stays NullKey: ignored
      InKey(Ch, Fk, k);
      Key = k;
      stay = false;
      switch (k) {
        case CarriageReturn:
          EditField();
          break;
        case LeftArrow:
          work.SELECT = FieldLeft(work.SELECT);
          break;
        case RightArrow:
          work.SELECT = FieldRight(work.SELECT);
          break;
        case UpArrow:
        case DownArrow:
          work.SELECT = OtherStation(work.SELECT);
          break;
        case PlusKey:
        case MinusKey:
          state.B = static_cast<Integer>(k == PlusKey ? NextBand(state.B) : PreviousBand(state.B));
          ShowBudget();
          DrawField(work.SELECT, Role::Selection);
          GotoXY(FieldOf(work.SELECT).column, RowOf(work.SELECT));
          stay = true;
          break;
        case F2:
          if (!HomeSave()) {
            // The failure notice covered part of the table.
            DrawScreen();
            ShowBudget();
            EnterField();
          }
          stay = true;
          break;
        case F3:
          AntennaGainCalc();
          break;
        case EscapeKey:
          return;
        default:
          if (k == TextKey && Ch == '=') {
            AntennaGainCalc();
          } else {
            stay = true;
          }
          break;
      }
    }
  }
}
