// The Y-factor calculator screen: choose the band and the hot and cold
// sources with the cursor, type the gain and the Y factor, and read the
// receiver noise temperature and noise figure.
#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "console/crt.h"
#include "console/format.h"
#include "console/keyboard.h"
#include "console/screen.h"
#include "performance/field_text.h"
#include "performance/performance.h"
#include "performance/y_factor.h"
#include "shared/pstring.h"
#include "shared/state.h"

namespace {
enum Marker : int {
  M144, Leo, Aquarius, Resistor, Gain, YFactor, Taurus, OmegaM17, Cygnus, Cassiopeia, Sagittarius, M432,
  None = -1,
};

enum class Choice { Band, Quiet, Noise, TypeGain, TypeY };

struct MarkerRow {
  int x, y;
  Marker left, right, up, down;
  Choice choice;
  const char* name;  // source name, or nothing
  int band;          // band of a band marker
  bool quiet;        // idle colour light cyan (a quiet source)
};

constexpr std::array<MarkerRow, 12> kMarkers{{
    {2, 7, Leo, Gain, Leo, M432, Choice::Band, nullptr, YBand144, false},
    {20, 4, M144, Aquarius, None, Sagittarius, Choice::Quiet, "Leo", 0, true},
    {40, 4, Leo, Resistor, None, Cygnus, Choice::Quiet, "Aquarius", 0, true},
    {60, 4, Aquarius, Gain, None, Taurus, Choice::Quiet, "Resistor", 0, true},
    {79, 7, M144, YFactor, Resistor, YFactor, Choice::TypeGain, nullptr, 0, false},
    {79, 14, M432, Gain, Gain, Taurus, Choice::TypeY, nullptr, 0, false},
    {60, 17, OmegaM17, YFactor, Resistor, None, Choice::Noise, "Taurus", 0, false},
    {50, 18, Cygnus, Taurus, Aquarius, None, Choice::Noise, "Omega M17", 0, false},
    {40, 17, Cassiopeia, OmegaM17, Aquarius, None, Choice::Noise, "Cygnus", 0, false},
    {30, 18, Sagittarius, Cygnus, None, None, Choice::Noise, "Cassiopeia", 0, false},
    {20, 17, M432, Cassiopeia, Leo, None, Choice::Noise, "Sagittarius", 0, false},
    {2, 14, M144, YFactor, M144, Sagittarius, Choice::Band, nullptr, YBand432, false},
}};

constexpr char kMarkerChar = static_cast<char>(223);
const std::string kDegreeK = std::string(1, static_cast<char>(248)) + "K";

// One visit; nothing outlives it.
struct YVisit {
  int band = YBand144;
  double G = 0;
  double Y = 0;
  PString<11> noise;
  PString<11> quiet;
  Marker cursor = Gain;
};

const MarkerRow& RowOf(Marker m) { return kMarkers[static_cast<size_t>(m)]; }

Role IdleRole(Marker m) { return RowOf(m).quiet ? Role::QuietSource : Role::NoiseSource; }

void DrawMarker(Marker m, Role role) {
  const MarkerRow& r = RowOf(m);
  XYstring(r.x, r.y, std::string(1, kMarkerChar), role);
}

void PlaceCursor(Marker m) {
  DrawMarker(m, Role::CursorMarker);
  GotoXY(RowOf(m).x, RowOf(m).y);
}

// A double-line panel split into four cells: single lines at rows 8 and 12,
// a double line at row 10.
void Panel(int x1, int x2) {
  DoubleBox(x1, 6, x2, 14, Role::Frame);
  const auto split = [&](int row, int left, int fill, int right) {
    HorStr(x1 + 1, row, x2 - x1 - 1, Role::Frame, static_cast<char>(fill));
    XYstring(x1, row, std::string(1, static_cast<char>(left)), Role::Frame);
    XYstring(x2, row, std::string(1, static_cast<char>(right)), Role::Frame);
  };
  split(8, 199, 196, 182);
  split(10, 204, 205, 185);
  split(12, 199, 196, 182);
}

// A source label on the frame, with a blank gap from its marker to one cell
// past its name.
void FrameLabel(int markerX, int y, int labelX, std::string_view label, Role r) {
  HorStr(markerX, y, labelX + static_cast<int>(label.size()) + 1 - markerX, Role::Frame, ' ');
  XYstring(labelX, y, label, r);
}

void BandLine(int band) {
  XYstring(29, 20, band == YBand144 ? "Calculations for 144 MHz" : "Calculations for 432 MHz", Role::Value);
}

void DrawScreen(const YVisit& v) {
  TextRole(Role::Text);
  ClrScr();
  XYstring(3, 1, "VORDA COSMIC RADIO NOISE SOURCES.", Role::Title);
  XYstring(49, 1, "Ref... VHF Communications 1/84", Role::Label);
  SingleBox(2, 4, 79, 17, Role::Frame);
  Panel(12, 34);
  Panel(37, 54);
  Panel(57, 68);

  XYstring(17, 7, "Noise Source", Role::FormLabel);
  XYstring(17, 11, "Quiet Source", Role::FormLabel);
  XYstring(39, 7, "Receiver Noise", Role::FormLabel);
  XYstring(40, 8, "Temperature", Role::FormLabel);
  XYstring(48, 9, kDegreeK, Role::FormLabel);
  XYstring(39, 11, "Receiver Noise", Role::FormLabel);
  XYstring(42, 12, "Figure", Role::FormLabel);
  XYstring(42, 13, "      dB", Role::FormLabel);
  XYstring(59, 7, "Antenna", Role::FormLabel);
  XYstring(59, 9, "     dBi", Role::FormLabel);
  XYstring(59, 11, "Y Factor", Role::FormLabel);
  XYstring(59, 13, "      dB", Role::FormLabel);

  XYstring(4, 7, "144 MHz", Role::Text);
  XYstring(4, 14, "432 MHz", Role::Text);
  XYstring(71, 6, "Antenna", Role::Text);
  XYstring(71, 7, "Gain in", Role::Text);
  XYstring(73, 8, "dBi", Role::Text);
  XYstring(70, 14, "Y Factor", Role::Text);

  FrameLabel(20, 4, 22, "Leo", Role::QuietSource);
  FrameLabel(40, 4, 42, "Aquarius", Role::QuietSource);
  FrameLabel(60, 4, 62, "Resistor", Role::QuietSource);
  FrameLabel(20, 17, 22, "Sagittarius", Role::NoiseSource);
  FrameLabel(40, 17, 42, "Cygnus", Role::NoiseSource);
  FrameLabel(60, 17, 62, "Taurus", Role::NoiseSource);
  XYstring(32, 18, "Cassiopeia", Role::NoiseSource);
  XYstring(52, 18, "Omega M17", Role::NoiseSource);

  XYstring(5, 24, std::string{static_cast<char>(27), static_cast<char>(18), static_cast<char>(26)}, Role::Key);
  XYstring(9, 24, "Move around Screen", Role::KeyAction);
  XYstring(33, 24, "[CR]", Role::Key);
  XYstring(38, 24, "to Enter Data", Role::KeyAction);
  XYstring(55, 24, "[Esc]", Role::Key);
  XYstring(62, 24, "Return to Menu", Role::KeyAction);

  XYstring(17, 13, v.quiet, Role::QuietSource);
  BandLine(v.band);
}

void ShowPlaceholders() {
  XYstring(41, 9, "xxxx.x ", Role::Value);
  XYstring(48, 9, kDegreeK, Role::FormLabel);
  XYstring(42, 13, "xx.xx", Role::Value);
  XYstring(47, 13, " dB", Role::FormLabel);
}

void ShowWarning(std::string_view headline, std::string_view advice) {
  XYstring(41, 9, std::string(7, ' '), Role::Text);
  XYstring(41, 13, std::string(7, ' '), Role::Text);
  XYstring(1, 21, std::string(70, ' '), Role::Text);
  XYstring(1, 22, std::string(70, ' '), Role::Text);
  XYstring(25, 21, headline, Role::Alarm);
  Center(22, advice, Role::Text);
  ShowPlaceholders();
}

// The column where Tr starts so that its one decimal ends in column 46.
int TemperatureColumn(double Tr) {
  if (Tr >= 1000) return 41;
  if (Tr >= 100) return 42;
  if (Tr >= 10) return 43;
  return 44;
}

void ShowResult(const YFactorResult& r) {
  XYstring(41, 9, std::string(7, ' '), Role::Value);
  const int x = TemperatureColumn(r.Tr);
  XYstring(x, 9, FmtReal(r.Tr, 46 - x - 1, 1), Role::Value);
  if (r.F < 0) {
    XYstring(41, 13, std::string(6, ' '), Role::Value);
    return;
  }
  XYstring(42, 13, std::string(5, ' '), Role::Value);
  XYstring(r.F >= 10 ? 42 : 43, 13, FmtReal(r.F, 2, 2), Role::Value);
}

// Recomputes and shows the result; returns the marker the cursor goes to.
Marker Calculate(const YVisit& v) {
  for (size_t i = 0; i < kMarkers.size(); ++i) DrawMarker(static_cast<Marker>(i), IdleRole(static_cast<Marker>(i)));
  XYstring(1, 21, std::string(70, ' '), Role::Text);
  XYstring(1, 22, std::string(70, ' '), Role::Text);
  BandLine(v.band);
  XYstring(59, 9, FieldText(v.G, 2, 1, 5), Role::Value);
  XYstring(60, 13, FieldText(v.Y, 2, 2, 4), Role::Value);
  XYstring(17, 9, v.noise, Role::NoiseSource);

  const YFactorResult r = YFactorReceiver(v.band, v.G, v.Y, v.noise, v.quiet);
  switch (r.outcome) {
    case YOutcome::ResistorRefused:
      ShowPlaceholders();
      XYstring(15, 21, "Resistor can only be used as a Quiet Source on 144 MHz", Role::Text);
      return M144;
    case YOutcome::Negative:
      ShowWarning("*** Negative Value Computed ***", "Either Y Factor is too High or Antenna Gain is too Low");
      break;
    case YOutcome::OutOfRange:
      ShowWarning("*** Value out of Range ***", "Either Y Factor is too Low or Antenna Gain is too High");
      break;
    case YOutcome::Computed:
      ShowResult(r);
      break;
  }
  return v.cursor;
}

// NumberCheck until a value at least `minimum` is accepted; a smaller one
// sounds the bell and asks again. Escape keeps the value.
void EnterNumber(double& value, double maximum, double minimum, int x, int y, int width, int decimals,
                 const char* mask) {
  for (;;) {
    double typed = std::numeric_limits<double>::quiet_NaN();
    NumberCheck(typed, value, maximum, x, y, 4, width, decimals, mask);
    if (std::isnan(typed)) return;
    if (typed >= minimum) {
      value = typed;
      return;
    }
    Beep();
  }
}

// The smallest Y factor that says anything: at 0 dB both sides are equal.
constexpr double kSmallestY = 0.01;

void Choose(YVisit& v) {
  const MarkerRow& r = RowOf(v.cursor);
  switch (r.choice) {
    case Choice::Band:
      v.band = r.band;
      BandLine(v.band);
      break;
    case Choice::Quiet:
      v.quiet = r.name;
      XYstring(17, 13, std::string(11, ' '), Role::QuietSource);
      XYstring(17, 13, v.quiet, Role::QuietSource);
      break;
    case Choice::Noise:
      v.noise = r.name;
      XYstring(17, 9, std::string(11, ' '), Role::NoiseSource);
      XYstring(17, 9, v.noise, Role::NoiseSource);
      break;
    case Choice::TypeGain:
      TextColor(Role::Entry);
      EnterNumber(v.G, 50, 0, 59, 9, 2, 1, "xx.x");
      break;
    case Choice::TypeY:
      TextColor(Role::Entry);
      EnterNumber(v.Y, 9.99, kSmallestY, 60, 13, 2, 2, "x.xx");
      break;
  }
}

Marker Move(Marker from, KeyType k) {
  const MarkerRow& r = RowOf(from);
  Marker to = None;
  if (k == LeftArrow) to = r.left;
  if (k == RightArrow) to = r.right;
  if (k == UpArrow) to = r.up;
  if (k == DownArrow) to = r.down;
  return to == None ? from : to;
}
}  // namespace

void YNoise() {
  YVisit v;
  v.band = (state.B == 1 || state.B == 2) ? YBand144 : YBand432;
  v.G = state.Ant_Gain;
  v.Y = v.band == YBand144 ? 8.5 : 4.75;
  v.noise = "Sagittarius";
  v.quiet = "Aquarius";
  v.cursor = Gain;
  DrawScreen(v);
  v.cursor = Calculate(v);
  for (;;) {
    PlaceCursor(v.cursor);
    char Ch = 0;
    bool Fk = false;
    KeyType k = NullKey;  // a key InKey does not know stays NullKey: ignored
    InKey(Ch, Fk, k);
    Key = k;
    switch (k) {
      case EscapeKey:
        return;
      case CarriageReturn:
        Choose(v);
        v.cursor = Calculate(v);
        break;
      case LeftArrow:
      case RightArrow:
      case UpArrow:
      case DownArrow:
        DrawMarker(v.cursor, IdleRole(v.cursor));
        v.cursor = Move(v.cursor, k);
        break;
      default:
        break;
    }
  }
}
