#include "locations/station_screens.h"

#include <charconv>
#include <string>

#include "config/config.h"
#include "console/colour_roles.h"
#include "console/crt.h"
#include "console/format.h"
#include "console/keyboard.h"
#include "console/screen.h"
#include "core/home_buffer.h"
#include "core/settings_file.h"
#include "core/station_form.h"
#include "core/utc_offset.h"
#include "locations/dx_station.h"
#include "locations/grid.h"
#include "locations/locations.h"
#include "locations/member_record.h"
#include "locations/station_file.h"
#include "shared/state.h"

namespace {

constexpr int kFirstUserStation = 421;  // stations below it form the main database
constexpr int kJobChoose = 0, kJobChange = 1, kJobAdd = 2, kJobDelete = 3;
// The list prompt takes a whole stored call sign; its field covers the blanks
// between "Enter Prefix or Number" and "as DX".
constexpr int kEntryLength = 8, kEntryColumn = 48;

bool Tracking() { return state.TrakDXSelect == 1; }

// The prompt line inside its box, from column 26.
constexpr size_t kPromptLineWidth = 36;

void ClearPromptLine() { HorStr(26, 24, 35, Role::Text, ' '); }

void PromptMessage(const char* text, int ms) {
  ClearPromptLine();
  XYstring(26, 24, text, Role::Text);
  Delay(ms);
}

void NotFoundMessage() {
  ClearPromptLine();
  XYstring(26, 24, state.EntryText, Role::CallSign);
  XYstring(26 + static_cast<int>(state.EntryText.size()), 24, " Not found in Data Base.", Role::Text);
  Delay(2000);
}

std::string Upper(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

// The list's page layout: first station, columns, their x and offsets.
struct PageLayout {
  int first, columns, x0, step, callOffset, qthOffset;
};

PageLayout LayoutOf(int page) {
  if (page >= 8) return {kFirstUserStation + (page - 8) * 40, 2, 6, 37, 6, 18};
  return {(page - 1) * 60 + 1, 3, 3, 26, 4, 10};
}

// The station the entry names, or 0. Heading entries are not stations.
int FindStation() {
  auto& s = state;
  int found = 0;
  const int n = EntryNumber(s.EntryText.view());
  if (n >= 1 && n <= s.Membership) {
    found = n;
    Sound(800);
    Delay(20);
    NoSound();
    s.EntryText = s.Members[n].DXCALL.view();
  } else {
    for (int i = 1; i <= s.Membership && found == 0; ++i)
      if (s.Members[i].DXCALL == s.EntryText.view()) found = i;
  }
  if (found != 0 && IsHeading(s.Members[found])) found = 0;
  return found;
}

void SearchFailed(bool dxSearch) {
  auto& s = state;
  if (!Tracking()) {
    NotFoundMessage();
    s.ExitOut = 1;
    std::string again = dxSearch ? std::string("Enter Prefix or Number    ") + (s.ChoiceQTH == 1 ? " for Home" : "  as DX")
                                 : std::string("Enter -DXCC Prefix         ") + (s.ChoiceQTH == 1 ? "  as Home" : "  as DX");
    XYstring(26, 24, again, Role::Text);
    GotoXY(44, 24);
  } else {
    XYstring(2, 9, " Not Found! ", Role::Text);
    Delay(1000);
    XYstring(2, 9, " ..         ", Role::Text);
    GotoXY(3, 9);
  }
  s.EntryText = "";
}

// The station the entry names, the cursor off; 0 once the failed search has
// been reported.
int ChosenStation(bool dxSearch) {
  CursorOff();
  const int n = FindStation();
  if (n == 0) SearchFailed(dxSearch);
  return n;
}

void LoadDxBuffer(const Member& m) {
  auto& s = state;
  s.TempDXCALL = m.DXCALL.view();
  s.TempDXQTH = m.DXQTH.view();
  s.TempDXGMT = m.DXGMT;
  s.TempDXLAD = m.DXLAD, s.TempDXLAM = m.DXLAM, s.TempDXLase = m.DXLase, s.TempDXLAS = m.DXLAS;
  s.TempDXLOD = m.DXLOD, s.TempDXLOM = m.DXLOM, s.TempDXLose = m.DXLose, s.TempDXLOS = m.DXLOS;
}

Member BufferAsMember() {
  const auto& s = state;
  Member m;
  m.RecKind = Sys;
  m.DXCALL = s.TempDXCALL.view();
  m.DXQTH = s.TempDXQTH.view();
  m.DXGMT = s.TempDXGMT;
  m.DXLAD = s.TempDXLAD, m.DXLAM = s.TempDXLAM, m.DXLase = s.TempDXLase, m.DXLAS = s.TempDXLAS;
  m.DXLOD = s.TempDXLOD, m.DXLOM = s.TempDXLOM, m.DXLose = s.TempDXLose, m.DXLOS = s.TempDXLOS;
  return m;
}

// --- the station form ---

// One text field; false after Escape.
bool EditText(std::string& text, int x, int y, int len, const KeySetType& ending = {CarriageReturn, EscapeKey}) {
  InputString(text, x, y, len, Role::Entry, ending);
  // The field as taken, without the editor's fill marks.
  HorStr(x, y, len, Role::Value, ' ');
  XYstring(x, y, text, Role::Value);
  return Key != EscapeKey;
}

bool ParseWhole(std::string_view t, int& v) {
  if (t.empty()) return false;
  const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
  return r.ec == std::errc{} && r.ptr == t.data() + t.size();
}

// A whole-number field below `limit`, redrawn with leading zeros.
bool EditWhole(int16_t& value, int x, int y, int len, int limit, bool fresh) {
  std::string text = fresh ? std::string() : FmtZero(value, len);
  for (;;) {
    if (!EditText(text, x, y, len)) return false;
    int v = 0;
    if (ParseWhole(text, v) && v >= 0 && v < limit) {
      value = static_cast<int16_t>(v);
      XYstring(x, y, FmtZero(v, len), Role::Value);
      return true;
    }
    Beep();
    text.clear();
  }
}

bool EditHemisphere(char& value, int x, int y, char a, char b) {
  std::string text = (value == a || value == b) ? std::string(1, value) : std::string();
  for (;;) {
    if (!EditText(text, x, y, 1)) return false;
    const std::string up = Upper(text);
    if (up.size() == 1 && (up[0] == a || up[0] == b)) {
      value = up[0];
      XYstring(x, y, up, Role::Value);
      return true;
    }
    Beep();
    text.clear();
  }
}

bool EditZone(double& value, int x, int y, bool fresh) {
  std::string text = fresh ? std::string() : UtcOffsetText(value);
  for (;;) {
    if (!EditText(text, x, y, 5)) return false;
    double v = 0;
    if (ParseUtcOffset(text, v)) {
      value = v;
      HorStr(x, y, 5, Role::Value, ' ');
      XYstring(x, y, UtcOffsetText(v), Role::Value);
      return true;
    }
    Beep();
    text.clear();
  }
}

void ShowBuffer(bool coordinatesToo) {
  const auto& s = state;
  ShowStationNames(s.TempDXCALL, s.TempDXGMT, s.TempDXQTH);
  if (!coordinatesToo) return;
  ShowStationPosition({s.TempDXLAD, s.TempDXLAM, s.TempDXLase, s.TempDXLAS, s.TempDXLOD, s.TempDXLOM, s.TempDXLose,
                       s.TempDXLOS});
}

// The coordinate fields; false after Escape. `fresh`: start from empty
// fields; `after` runs after each accepted field.
template <typename After>
bool EditCoordinates(bool fresh, After after) {
  auto& s = state;
  return EditWhole(s.TempDXLAD, 33, 12, 2, 90, fresh) && after() && EditWhole(s.TempDXLAM, 40, 12, 2, 60, fresh) &&
         after() && EditWhole(s.TempDXLase, 47, 12, 2, 60, fresh) && after() &&
         EditHemisphere(s.TempDXLAS, 54, 12, 'N', 'S') && after() && EditWhole(s.TempDXLOD, 32, 13, 3, 180, fresh) &&
         after() && EditWhole(s.TempDXLOM, 40, 13, 2, 60, fresh) && after() &&
         EditWhole(s.TempDXLose, 47, 13, 2, 60, fresh) && after() && EditHemisphere(s.TempDXLOS, 54, 13, 'E', 'W') &&
         after();
}

// One typing slip must not lose a station: the station is named and the
// user asked once, on the prompt line; only Y deletes.
bool DeleteConfirmed(int n) {
  const Member& m = state.Members[n];
  const std::string head = "Delete " + std::to_string(n) + " " + m.DXCALL.str() + " ";
  const std::string tail = "? (Y/N)";
  const size_t room = kPromptLineWidth - std::min(kPromptLineWidth, head.size() + tail.size());
  std::string qth = m.DXQTH.str().substr(0, room > 0 ? room - 1 : 0);
  if (!qth.empty()) qth += ' ';
  HorStr(25, 24, kPromptLineWidth + 1, Role::Question, ' ');
  XYstring(26, 24, head + qth + tail, Role::Question);
  CursorOff();
  const bool yes = AnsweredYes();
  ClearPromptLine();
  return yes;
}

// The DX station in force came from this database station.
bool IsTheDxStation(const Member& m) {
  const auto& s = state;
  return s.DXSelected == 1 && !s.LocationSelected && !s.DXQTH.empty() && s.DXCALL == m.DXCALL.view() &&
         s.DXQTH == m.DXQTH.view() && s.DXGMT == m.DXGMT && s.DXLAD == m.DXLAD && s.DXLAM == m.DXLAM &&
         s.DXLase == m.DXLase && s.DXLAS == m.DXLAS && s.DXLOD == m.DXLOD && s.DXLOM == m.DXLOM &&
         s.DXLose == m.DXLose && s.DXLOS == m.DXLOS;
}

// No DX station is chosen, as at start: nothing of the deleted one stays in
// use.
void NoDxStation() {
  auto& s = state;
  s.DXQTH = "";
  s.DXCALL = "..Nil";
  s.DXGrid = "";
  s.DataCallSign = "";
  s.DXLAD = s.DXLAM = s.DXLase = s.DXLOD = s.DXLOM = s.DXLose = 0;
  s.DXLAS = s.DXLOS = 0;
  s.DXGMT = 0;
  s.N2 = s.E2 = 0;
  s.DXSelected = 0;
  s.LocationSelected = false;
  s.InvalidDXTime = false;
}

}  // namespace

int EntryNumber(std::string_view text) {
  int v = 0;
  if (!ParseWhole(text, v) || v < 0) return 0;
  return v;
}

void ListRecords() {
  const auto& s = state;
  TextRole(Role::Text);
  ClrScr();
  TextColor(Role::PanelFrame);
  Box(2, 1, 1, 80, 22);
  const int page = s.Page;
  if (page >= 8) XYstring(4, 1, " User Data Base ", Role::ListHeading);
  XYstring(70, 1, " Page " + std::to_string(page) + " ", Role::PageMark);
  XYstring(67, 25, "[PgUp/PgDn]", Role::Key);
  if (s.EditSelect == kJobChoose && s.ChoiceQTH == 1) {
    XYstring(1, 24, "[F4]", Role::Key);
    XYstring(5, 24, " Home Data", Role::KeyAction);
  }
  XYstring(1, 25, "[Esc]", Role::Key);
  XYstring(6, 25, " to Exit", Role::KeyAction);

  const PageLayout l = LayoutOf(page);
  const int last = std::min<int>(l.first + 20 * l.columns - 1, s.Membership);
  for (int n = l.first; n <= last; ++n) {
    const Member& m = s.Members[n];
    const int x = l.x0 + (n - l.first) / 20 * l.step;
    const int y = 2 + (n - l.first) % 20;
    if (IsHeading(m)) {
      XYstring(x, y, "    ", Role::Text);
      XYstring(x + l.callOffset, y, m.DXCALL, Role::ListHeading);
      XYstring(x + l.qthOffset, y, m.DXQTH, Role::ListHeading);
    } else {
      XYstring(x, y, std::to_string(n), Role::Value);
      XYstring(x + l.callOffset, y, m.DXCALL, Role::CallSign);
      XYstring(x + l.qthOffset, y, m.DXQTH, Role::Place);
    }
  }

  TextColor(Role::PanelFrame);
  Box(2, 24, 23, 62, 25);
  switch (s.EditSelect) {
    case kJobChange:
      XYstring(26, 24, "Enter Number to Edit            ", Role::Text);
      GotoXY(54, 24);
      break;
    case kJobDelete:
      XYstring(26, 24, "Enter Number to Delete           ", Role::Text);
      GotoXY(55, 24);
      break;
    case kJobAdd:
      XYstring(26, 24, std::string(35, ' '), Role::Text);
      break;
    default:
      XYstring(26, 24, std::string("Enter Prefix or Number    ") + (s.ChoiceQTH == 1 ? "    as HM" : "    as DX"),
               Role::Text);
      GotoXY(49, 24);
      break;
  }
  TextColor(Role::Text);
}

bool ChooseFromDataBase() {
  bool taken = false;
  do {
    state.ExitOut = 0;
    taken = PageSelect();
  } while (state.ExitOut == 1);
  return taken;
}

bool PageSelect() {
  auto& s = state;
  // A number left from an earlier job must never reach the change or the
  // delete job of this one.
  s.Number = 0;
  if (s.Page < 1 || s.Page > 9) s.Page = 1;
  const bool tracking = Tracking();
  if (!tracking) {
    if (s.EditSelect != kJobChoose) {
      s.Page = s.Membership >= 461 ? 9 : (s.Membership >= 421 ? 8 : 1);
    }
    ListRecords();
    if (s.EditSelect == kJobAdd) return true;
  } else {
    SingleBox(1, 6, 14, 10, Role::Frame);
    XYstring(2, 7, " DX STATION ", Role::BoxTitle);
    XYstring(2, 8, " DXCC Prefix", Role::Text);
    XYstring(2, 9, " .......... ", Role::Text);
    CursorSmall();
    GotoXY(3, 9);
  }
  const int x = tracking ? 3 : kEntryColumn, y = tracking ? 9 : 24;
  s.EntryText = "";
  const bool choosingHome = s.EditSelect == kJobChoose && s.ChoiceQTH == 1;
  for (;;) {
    std::string entry = s.EntryText.str();
    InputString(entry, x, y, kEntryLength, Role::ListEntry, KeySetType{F4, CarriageReturn, PgUp, PgDn, EscapeKey});
    if (Key == EscapeKey) return false;
    if (Key == F4 && choosingHome) {
      HOMEDATA();
      return true;
    }
    if (Key == PgUp || Key == PgDn) {
      s.Page = static_cast<Integer>(Key == PgUp ? (s.Page == 1 ? 9 : s.Page - 1) : (s.Page == 9 ? 1 : s.Page + 1));
      if (!tracking) ListRecords();
      continue;
    }
    if (Key == CarriageReturn) s.EntryText = Upper(entry);
    switch (s.EditSelect) {
      case kJobChange:
      case kJobDelete: {
        const int n = EntryNumber(s.EntryText.view());
        s.Number = static_cast<Integer>(std::min(n, 32767));
        return true;
      }
      case kJobChoose:
        if (s.ChoiceQTH == 1) {
          if (SelectDXforHOME()) return true;
          // After a failed search the list comes again with a fresh prompt,
          // as for the DX station: the entry field would cover the end of
          // the message's prompt.
          if (s.HomeSelected == 1 || s.ExitOut == 1) return false;
        } else {
          if (SelectDXforDX()) return true;
          if (s.DXSelected == 1) return false;
        }
        break;
      default:
        return true;
    }
  }
}

bool SelectDXforDX() {
  auto& s = state;
  const int n = ChosenStation(true);
  if (n == 0) return false;
  LoadDxBuffer(s.Members[n]);
  s.DXCALL = s.TempDXCALL.view();
  s.DXQTH = s.TempDXQTH.view();
  s.DXGMT = s.TempDXGMT;
  s.DXLAD = s.TempDXLAD, s.DXLAM = s.TempDXLAM, s.DXLase = s.TempDXLase, s.DXLAS = s.TempDXLAS;
  s.DXLOD = s.TempDXLOD, s.DXLOM = s.TempDXLOM, s.DXLose = s.TempDXLose, s.DXLOS = s.TempDXLOS;
  s.N2 = DmsToRadians(s.DXLAD, s.DXLAM, s.DXLase, s.DXLAS, 'S');
  s.E2 = DmsToRadians(s.DXLOD, s.DXLOM, s.DXLose, s.DXLOS, 'W');
  s.N = s.N2, s.E = s.E2;
  s.OG = 0;
  s.DXSelected = 1;
  s.LocationSelected = false;
  return true;
}

bool SelectDXforHOME() {
  auto& s = state;
  const int n = ChosenStation(false);
  if (n == 0) return false;
  const Member& m = s.Members[n];
  s.TempCALL = m.DXCALL.view();
  s.TempQTH = m.DXQTH.view();
  s.TempGMT = m.DXGMT;
  s.TempLAD = m.DXLAD, s.TempLAM = m.DXLAM, s.TempLase = m.DXLase, s.TempLAS = m.DXLAS;
  s.TempLOD = m.DXLOD, s.TempLOM = m.DXLOM, s.TempLose = m.DXLose, s.TempLOS = m.DXLOS;
  CopyTempToHome();
  s.N1 = DmsToRadians(s.LAD, s.LAM, s.Lase, s.LAS, 'S');
  s.E1 = DmsToRadians(s.LOD, s.LOM, s.Lose, s.LOS, 'W');
  s.N = s.N1, s.E = s.E1;
  s.HomeSelected = 1;
  return true;
}

void EditScreen() {
  for (int y = 7; y <= 16; ++y) HorStr(18, y, 42, Role::Text, ' ');
  for (int y = 23; y <= 25; ++y) HorStr(18, y, 45, Role::Text, ' ');
  DrawStationForm();
}

bool AddFileRecords() {
  auto& s = state;
  if (s.Membership >= MaxMembers) return false;
  ++s.Membership;
  s.Members[s.Membership] = BufferAsMember();
  if (!WriteMembers()) {
    s.Members[s.Membership] = Member{};
    --s.Membership;
    return false;
  }
  s.EditSelect = 0;
  return true;
}

void AddRecords() {
  auto& s = state;
  s.TempDXCALL = "", s.TempDXQTH = "", s.TempDXGMT = 0;
  s.TempDXLAD = s.TempDXLAM = s.TempDXLase = s.TempDXLOD = s.TempDXLOM = s.TempDXLose = 0;
  s.TempDXLAS = s.TempDXLOS = ' ';
  if (s.Membership >= MaxMembers) {
    PromptMessage("Data Base Full", 1500);
    return;
  }
  EditScreen();
  XYstring(28, 8, " ADD A NEW LOCATION", Role::FormTitle);
  XYstring(30, 14, "[F3]", Role::Key);
  XYstring(34, 14, "  Grid Square", Role::KeyAction);

  bool byGrid = false;
  for (;;) {
    std::string call = s.TempDXCALL.str();
    if (!EditText(call, 32, 10, 8, KeySetType{F3, CarriageReturn, EscapeKey})) return;
    if (Key != F3) {
      s.TempDXCALL = call;
      break;
    }
    // The grid entry converts into the DX station; the form only wants the
    // position in its buffer, not a new DX station.
    const DxStationCopy dx = DxStationCopy::Take();
    const Integer trackFlag = s.TrackFlag;
    s.GridSquare = 1;
    s.TrackFlag = 88;
    s.EditSelect = kJobAdd;
    GridSquareCalc();
    dx.Restore();
    s.TrackFlag = trackFlag;
    // The grid entry has replaced the call sign label; put it back.
    XYstring(20, 10, "Call Sign  ", Role::FormLabel);
    HorStr(32, 10, 8, Role::Value, ' ');
    if (!s.TempDXCALL.empty()) {
      byGrid = true;
      break;
    }
  }
  // F3 works on the call sign only: its hint goes with that field.
  HorStr(30, 14, 17, Role::Text, ' ');
  ShowBuffer(byGrid);
  if (!EditZone(s.TempDXGMT, 50, 10, true)) return;
  std::string qth = s.TempDXQTH.str();
  if (!EditText(qth, 32, 11, 15)) return;
  s.TempDXQTH = qth;
  if (!byGrid && !EditCoordinates(true, [] { return true; })) return;

  HorStr(20, 15, 40, Role::Text, ' ');
  XYstring(20, 15, " [Escape]", Role::ChoiceKey);
  XYstring(29, 15, " Menu   ", Role::ChoiceAction);
  XYstring(37, 15, " [Y]", Role::ChoiceKey);
  XYstring(41, 15, " Save New Location ", Role::ChoiceAction);
  CursorOff();
  if (YesBeforeEscape()) AddFileRecords();
}

void ChangeRecords() {
  auto& s = state;
  const int n = s.Number;
  const int unlock = AppConfig().unlock;
  if (n == unlock && s.TrapNumber != 0) {
    // The unlock number opens the main database; once open it is a station
    // number like any other.
    s.TrapNumber = 0;
  } else if (n <= 0) {
    // nothing chosen
  } else if (n < s.TrapNumber) {
    PromptMessage(" You can not Edit Data Base.", 2000);
  } else if (n > s.Membership) {
    NotFoundMessage();
  } else {
    EditScreen();
    XYstring(28, 8, " EDIT THE DATA BASE", Role::FormTitle);
    LoadDxBuffer(s.Members[n]);
    ShowBuffer(true);
    // After each accepted field the station is written back, so Escape keeps
    // what was accepted before it; a write given up ends the job.
    const auto save = [n] {
      Member m = s.Members[n];
      const Member b = BufferAsMember();
      m.DXCALL = b.DXCALL, m.DXQTH = b.DXQTH, m.DXGMT = b.DXGMT;
      m.DXLAD = b.DXLAD, m.DXLAM = b.DXLAM, m.DXLase = b.DXLase, m.DXLAS = b.DXLAS;
      m.DXLOD = b.DXLOD, m.DXLOM = b.DXLOM, m.DXLose = b.DXLose, m.DXLOS = b.DXLOS;
      return UpdateMember(n, m);
    };
    std::string call = s.TempDXCALL.str();
    if (EditText(call, 32, 10, 8) && ((s.TempDXCALL = call), save()) && EditZone(s.TempDXGMT, 50, 10, false) &&
        save()) {
      std::string qth = s.TempDXQTH.str();
      if (EditText(qth, 32, 11, 15) && ((s.TempDXQTH = qth), save())) EditCoordinates(false, save);
    }
  }
  CursorOff();
  ReadMembers();
  s.Number = 0;
}

void DeleteRecords() {
  auto& s = state;
  const int n = s.Number;
  // The whole main database is protected, 1 to 420 alike.
  if (n <= 0) {
    // nothing chosen
  } else if (n < kFirstUserStation) {
    PromptMessage(" You can not Delete Main Data Base.", 2000);
  } else if (n > s.Membership) {
    NotFoundMessage();
  } else if (DeleteConfirmed(n)) {
    const bool wasDx = IsTheDxStation(s.Members[n]);
    if (DeleteMember(n) && wasDx) {
      NoDxStation();
      PromptMessage("DX station deleted: choose again", 2000);
    }
  }
  s.Number = 0;
}
