// Distance: the grid and distance calculator. Home and DX station side by
// side, the distance and bearing between them, and test data for the DX end
// typed as degrees, minutes, seconds or as a grid square.
#include <cmath>
#include <string>
#include <string_view>

#include "astro/angles.h"
#include "console/colour_roles.h"
#include "console/crt.h"
#include "console/format.h"
#include "console/keyboard.h"
#include "console/screen.h"
#include "locations/dx_station.h"
#include "locations/geodesic.h"
#include "locations/grid.h"
#include "locations/locations.h"
#include "shared/state.h"

namespace {

constexpr int kDxRow = 23, kHomeRow = 8;

// The DX end as this screen keeps it: six values and a copy of each as it
// was before its last entry.
struct TestPosition {
  double v[6] = {};     // latitude d, m, s; longitude d, m, s
  double prev[6] = {};
};

struct Field {
  int x, width, max;
};
constexpr Field kFields[6] = {{17, 2, 89}, {22, 2, 59}, {27, 2, 59}, {36, 3, 179}, {42, 2, 59}, {47, 2, 59}};

std::string Ch(char c) { return std::string(1, c); }

void PositionTable(int top) {
  const auto& s = state;
  const auto line = [&](int y, char left, char right, char tee, char cross) {
    XYstring(15, y, Ch(left) + std::string(47, s.A11) + Ch(right), Role::PanelFrame);
    for (int x : {20, 25, 30, 40, 45, 50})
      if (tee) XYstring(x, y, Ch(tee), Role::PanelFrame);
    for (int x : {34, 54}) XYstring(x, y, Ch(cross), Role::PanelFrame);
  };
  const auto bars = [&](int y, bool inner) {
    HorStr(16, y, 47, Role::PanelFrame, ' ');
    for (int x : {15, 34, 54, 63}) XYstring(x, y, Ch(s.A3), Role::PanelFrame);
    if (inner)
      for (int x : {20, 25, 30, 40, 45, 50}) XYstring(x, y, Ch(s.A2), Role::PanelFrame);
  };
  line(top, s.A10, s.A18, 0, s.A21);
  bars(top + 1, false);
  XYstring(21, top + 1, "Latitude", Role::Label);
  XYstring(41, top + 1, "Longitude", Role::Label);
  XYstring(57, top + 1, "Grid", Role::Label);
  line(top + 2, s.A10, s.A18, s.A13, s.A24);
  bars(top + 3, true);
  line(top + 4, s.A8, s.A5, s.A12, s.A20);
}

// One station's panel from row `top`: box, title, call sign, location and
// its position table.
void StationPanel(int top, const char* title, Role titleRole, std::string_view call, std::string_view qth) {
  DoubleBox(15, top, 63, top + 8, Role::PanelFrame);
  Center(top + 1, title, titleRole);
  XYstring(25, top + 2, "Call Sign ... ", Role::Label);
  XYstring(39, top + 2, call, Role::Value);
  XYstring(25, top + 3, "Location  ... ", Role::Label);
  XYstring(39, top + 3, qth, Role::Value);
  PositionTable(top + 4);
}

void DrawScreen() {
  const auto& s = state;
  TextColor(Role::Label);
  StationPanel(1, "HOME STATION", Role::HomeStation, s.CALL, s.QTH);
  Center(10, Ch(30), Role::Pointer);
  DoubleBox(26, 11, 53, 14, Role::PanelFrame);
  XYstring(28, 12, "Distance in Kms", Role::Label);
  XYstring(28, 13, "Direct Bearing", Role::Label);
  Center(15, Ch(31), Role::Pointer);
  StationPanel(16, "DX STATION", Role::DxStation, s.DXCALL, s.DXQTH);
  XYstring(5, 25, "[Esc]", Role::Key);
  XYstring(10, 25, " to Exit", Role::KeyAction);
  XYstring(30, 25, "[Return]", Role::Key);
  XYstring(38, 25, " to Enter Data", Role::KeyAction);
  XYstring(60, 25, Ch(27) + Ch(26), Role::Key);
  XYstring(62, 25, " to Select", Role::KeyAction);

  const int home[6] = {s.LAD, s.LAM, s.Lase, s.LOD, s.LOM, s.Lose};
  for (int i = 0; i < 6; ++i) XYstring(kFields[i].x, kHomeRow, FmtInt(home[i]), Role::Value);
  XYstring(32, kHomeRow, Ch(s.LAS), Role::Value);
  XYstring(52, kHomeRow, Ch(s.LOS), Role::Value);
}

void ShowTestValues(const TestPosition& t) {
  for (int i = 0; i < 6; ++i) {
    HorStr(kFields[i].x, kDxRow, kFields[i].width + (i == 3 ? 1 : 0), Role::DxStation, ' ');
    XYstring(kFields[i].x, kDxRow, FmtReal(t.v[i], kFields[i].width, 0), Role::DxStation);
  }
  XYstring(32, kDxRow, Ch(state.DXLAS), Role::DxStation);
  XYstring(52, kDxRow, Ch(state.DXLOS), Role::DxStation);
}

void ShowPlaceholders() {
  const struct {
    int x;
    const char* text;
  } marks[] = {{17, "xx"}, {22, "xx"}, {27, "xx"}, {32, "x"}, {36, "xxx"}, {42, "xx"}, {47, "xx"}, {52, "x"}, {56, "xxxxxx"}};
  for (const auto& m : marks) XYstring(m.x, kDxRow, m.text, Role::DxStation);
  XYstring(45, 12, "xxxxx.x", Role::Distance);
  XYstring(45, 13, "xxx.x", Role::Distance);
}

double NonZero(double r) { return r == 0 ? 1E-11 : r; }

double Radians(double d, double m, double sec, char hemi, char negative) {
  const double r = NonZero((m / 60 + d + sec / 3600) * state.DR);
  return (hemi == negative || hemi == negative + 32) ? -r : r;
}

enum class Place { Latitude, Grid };

// Home grid, DX grid, distance and bearing; the field the cursor goes to.
Place Compute(const TestPosition& t, bool gridEntered) {
  auto& s = state;
  XYstring(56, kHomeRow, GridDisplayForm(QTHToGrid({s.LOD, s.LOM, s.Lose, s.LOS}, {s.LAD, s.LAM, s.Lase, s.LAS})),
           Role::Value);
  if (s.DXSelected == 0) return Place::Grid;
  if (!gridEntered) {
    s.DXGrid = GridDisplayForm(QTHToGrid(t.v[3], t.v[4], t.v[5], s.DXLOS, t.v[0], t.v[1], t.v[2], s.DXLAS));
    XYstring(56, kDxRow, s.DXGrid, Role::DxStation);
  }
  const Geodesic g = EllipsoidDistance(Radians(s.LAD, s.LAM, s.Lase, s.LAS, 'S'), Radians(s.LOD, s.LOM, s.Lose, s.LOS, 'W'),
                                       Radians(t.v[0], t.v[1], t.v[2], s.DXLAS, 'S'),
                                       Radians(t.v[3], t.v[4], t.v[5], s.DXLOS, 'W'));
  const double km = std::isfinite(g.km) ? FND(g.km) : 0;
  HorStr(45, 12, 7, Role::Distance, ' ');
  XYstring(45, 12, FmtReal(km, 5, 1), Role::Distance);
  if (km < 1) {
    XYstring(45, 13, "  --- ", Role::Distance);
    return Place::Latitude;
  }
  HorStr(45, 13, 5, Role::Distance, ' ');
  XYstring(45, 13, FmtReal(FND(g.bearing / s.DR), 3, 1), Role::Distance);
  return Place::Grid;
}

void MarkTestData() {
  XYstring(39, 19, "Test Data        ", Role::DxStation);
  XYstring(39, 18, std::string(12, ' '), Role::DxStation);
  state.DXSelected = 1;
}

// The hemisphere question: Enter keeps the letter, a or b is taken; false
// after Escape.
bool AskLetter(char& letter, int x, char a, char b) {
  for (;;) {
    XYstring(x, kDxRow, "?", Role::DxStation);
    GotoXY(x, kDxRow);
    char c = 0;
    bool fk = false;
    KeyType k = NullKey;
    InKey(c, fk, k);
    if (k == EscapeKey) return false;
    if (!fk && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (k == CarriageReturn || (!fk && (c == a || c == b))) {
      if (k != CarriageReturn) letter = c;
      XYstring(x, kDxRow, Ch(letter), Role::DxStation);
      return true;
    }
    Beep();
  }
}

// False after Escape in any of its fields (leave the screen).
bool TypedEntry(TestPosition& t) {
  MarkTestData();
  TextColor(Role::DxStation);
  for (int i = 0; i < 6; ++i) {
    const Field& f = kFields[i];
    if (!NumberCheck(t.v[i], t.prev[i], f.max, f.x, kDxRow, f.width, f.width, 0, std::string(f.width, ' ')))
      return false;
    t.prev[i] = t.v[i];
    if (i == 2 && !AskLetter(state.DXLAS, 32, 'N', 'S')) return false;
    if (i == 5 && !AskLetter(state.DXLOS, 52, 'E', 'W')) return false;
  }
  return true;
}

// False after Escape (leave the screen).
bool GridEntry(TestPosition& t) {
  auto& s = state;
  for (;;) {
    MarkTestData();
    XYstring(56, kDxRow, "......", Role::DxStation);
    std::string text;
    for (;;) {
      InputString(text, 56, kDxRow, 6, Role::Entry, KeySetType{CarriageReturn, EscapeKey});
      if (Key == EscapeKey) return false;
      text = RaiseGrid(text);
      HorStr(56, kDxRow, 6, Role::Entry, ' ');
      XYstring(56, kDxRow, text, Role::Entry);
      if (text.size() >= 2 && GridFirstCheck(text)) break;
      CursorOff();
      XYstring(56, kDxRow, "Error ", Role::Error);
      Delay(1000);
    }
    const std::string full = CompleteGrid(text);
    if (full.empty() || !GridFullCheck(full)) continue;
    s.DXGrid = GridDisplayForm(full);
    XYstring(56, kDxRow, s.DXGrid, Role::DxStation);
    const GridPosition p = GridToQTH(full);
    const int values[6] = {p.lat.deg, p.lat.min, p.lat.sec, p.lon.deg, p.lon.min, p.lon.sec};
    for (int i = 0; i < 6; ++i) t.v[i] = t.prev[i] = values[i];
    s.DXLOS = p.lon.hemi;
    s.DXLAS = p.lat.hemi;
    ShowTestValues(t);
    return true;
  }
}

}  // namespace

void Distance() {
  auto& s = state;
  // Test data stays on this screen: the DX station is given back on leaving.
  const DxStationCopy given = DxStationCopy::Take();
  TextRole(Role::Text);
  ClrScr();
  CursorBig();
  if (s.DXSelected == 0) {
    s.DXLAD = s.DXLAM = s.DXLase = s.DXLOD = s.DXLOM = s.DXLose = 0;
    s.DXLAS = 'S';
    s.DXLOS = 'E';
  }
  TestPosition t;
  const int dx[6] = {s.DXLAD, s.DXLAM, s.DXLase, s.DXLOD, s.DXLOM, s.DXLose};
  for (int i = 0; i < 6; ++i) t.v[i] = t.prev[i] = dx[i];
  if (s.DXSelected == 0) {
    s.DXQTH = "Not Selected ";
    s.DXCALL = "";
  } else if (s.LocationSelected) {
    s.DXCALL = s.DataCallSign.view();
    s.DXQTH = s.DXGrid.view();
  }
  DrawScreen();
  if (s.DXSelected == 0) {
    ShowPlaceholders();
  } else {
    ShowTestValues(t);
  }
  bool gridEntered = false;
  for (;;) {
    Place place = Compute(t, gridEntered);
    for (bool again = true; again;) {
      again = false;
      CursorBig();
      GotoXY(place == Place::Latitude ? 17 : 56, kDxRow);
      char ch;
      bool fk;
      KeyType k = NullKey;  // a key the decoder does not know reads as no key
      InKey(ch, fk, k);
      switch (k) {
        case LeftArrow:
        case RightArrow:
          place = place == Place::Latitude ? Place::Grid : Place::Latitude;
          again = true;
          break;
        case CarriageReturn:
          gridEntered = place == Place::Grid;
          if (!(gridEntered ? GridEntry(t) : TypedEntry(t))) {
            CursorOff();
            given.Restore();
            return;
          }
          break;
        case EscapeKey:
          CursorOff();
          given.Restore();
          return;
        default:
          again = true;
          break;
      }
    }
  }
}
