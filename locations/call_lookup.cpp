// DxDataFind: looks a call sign up in the station list, for the DX station,
// the home station or the live track's detailed listing.
#include <string>

#include "console/colour_roles.h"
#include "console/crt.h"
#include "console/keyboard.h"
#include "console/screen.h"
#include "core/atomic_file.h"
#include "locations/call_list.h"
#include "locations/grid.h"
#include "locations/locations.h"
#include "shared/state.h"

namespace {

constexpr int kTrackLive = 0, kTrackDxMenu = 3, kTrackAbandoned = 99;
constexpr size_t kLineValueWidth = 72;   // a listing line ends at column 80
// A band block is 25 columns wide: label, value and a blank before the next.
constexpr size_t kBlockValueWidth = 16;

std::string Upper(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

std::string Cut(const std::string& s, size_t n) { return s.substr(0, std::min(s.size(), n)); }

struct Listing {
  std::string lastBand;
  bool headingShown = false;
  int x = 1, y = 8;
};

void Labelled(int x, int y, const char* label, const std::string& value, size_t width, Role valueRole = Role::Detail) {
  XYstring(x, y, label, Role::DetailLabel);
  XYstring(x + 8, y, Cut(value, width), valueRole);
}

void ShowDetails(const CallLine& line, Listing& list) {
  const auto& s = state;
  if (!list.headingShown) {
    TextRole(Role::Text);
    ClrScr();
    const std::string grid = s.Grid.str();
    Labelled(1, 1, "Call    ", line[CallLine::Call], kLineValueWidth);
    Labelled(1, 2, "Grid    ", grid.substr(0, 4) + GridDisplayForm(grid).substr(std::min<size_t>(4, grid.size())),
             kLineValueWidth);
    Labelled(1, 3, "Name    ", line[CallLine::Name1] + " " + line[CallLine::Name2], kLineValueWidth);
    Labelled(1, 4, "Address ",
             line[CallLine::Addr1] + " " + line[CallLine::Addr2] + " " + line[CallLine::Addr3], kLineValueWidth);
    Labelled(1, 5, "Phone   ", line[CallLine::Phone], kLineValueWidth);
    list.headingShown = true;
  }
  if (line[CallLine::Band] == list.lastBand) return;
  Labelled(list.x, list.y, "Band    ", line[CallLine::Band], kBlockValueWidth, Role::DetailBand);
  Labelled(list.x, list.y + 1, "Ant     ", line[CallLine::Antenna], kBlockValueWidth);
  Labelled(list.x, list.y + 2, "Power   ", line[CallLine::Power], kBlockValueWidth);
  Labelled(list.x, list.y + 3, "QRV     ", line[CallLine::Qrv], kBlockValueWidth);
  list.lastBand = line[CallLine::Band];
  list.x += 25;
  if (list.x > 60) {
    list.x = 1;
    list.y = 13;
  }
}

enum class Ending { Found, NotFound, NoGrid, Abandoned, NoFile };

Ending SearchPass() {
  auto& s = state;
  const int flag = s.TrackFlag;
  const int x = flag == kTrackLive ? 4 : 32;
  const int y = flag == kTrackLive ? 9 : (flag == kTrackDxMenu ? 8 : 9);
  if (flag == kTrackLive) {
    SingleBox(1, 6, 14, 10, Role::Frame);
    XYstring(2, 7, "  Enter a   ", Role::Text);
    XYstring(2, 8, " Call Sign  ", Role::Text);
    XYstring(2, 9, "  ......    ", Role::Text);
  } else {
    XYstring(20, y, " Call Sign?" + std::string(26, ' '), Role::Text);
  }
  TextColor(Role::ListEntry);
  CursorSmall();

  std::string text;
  InputString(text, x, y, 8, Role::Entry, KeySetType{CarriageReturn, EscapeKey});
  if (Key == EscapeKey) return Ending::Abandoned;
  HorStr(x, y, 8, Role::ListEntry, ' ');
  XYstring(x, y, text, Role::ListEntry);
  const std::string typed = Upper(text);
  CursorOff();

  std::string bytes;
  if (!ReadWholeFile(CallListFileName, bytes)) {
    if (flag == kTrackLive) {
      XYstring(2, 9, "No Data File", Role::Error);
    } else {
      XYstring(x, y, "No Data File", Role::Error);
    }
    Delay(1000);
    return Ending::NoFile;
  }

  bool found = false;
  Listing list;
  for (const std::string& raw : SplitTextLines(bytes)) {
    const CallLine line = SplitCallLine(raw);
    if (line[CallLine::Call] != typed) continue;
    const std::string& grid = line[CallLine::Grid];
    if (grid.size() < 2) {
      s.Grid = "";
      return Ending::NoGrid;
    }
    s.Grid = RaiseGrid(grid);
    if (flag == kTrackDxMenu) {
      s.DXGrid = s.Grid.view();
      s.DataCallSign = line[CallLine::Call];
      s.DXCALL = line[CallLine::Call];
      s.DXQTH = s.DXGrid.view();
    } else if (flag == kTrackLive) {
      s.DataCallSign = typed;
      s.DXGrid = s.Grid.view();
    } else {
      s.CALL = typed;
      s.QTH = "";
    }
    found = true;
    if (!s.CallDetails) return Ending::Found;
    ShowDetails(line, list);
  }
  if (!found) return Ending::NotFound;
  XYstring(1, 25, "[Any Key to resume]", Role::Key);
  AwaitKey();
  return Ending::Found;
}

}  // namespace

void DxDataFind() {
  auto& s = state;
  for (;;) {
    const int flag = s.TrackFlag;
    const int x = flag == kTrackLive ? 4 : 32;
    const int y = flag == kTrackLive ? 9 : (flag == kTrackDxMenu ? 8 : 9);
    switch (SearchPass()) {
      case Ending::Found:
        CursorOff();
        s.LocationSelected = true;
        s.DXSelected = 1;
        return;
      case Ending::Abandoned:
        s.TrackFlag = kTrackAbandoned;
        return;
      case Ending::NoFile:
        // Nothing was looked up: no grid square may be taken from an
        // earlier search, so the caller asks for one or converts nothing.
        s.Grid = "";
        s.LocationSelected = false;
        return;
      case Ending::NotFound:
        if (flag == kTrackLive) {
          XYstring(2, 7, std::string(11, ' '), Role::Text);
          XYstring(2, 8, std::string(10, ' '), Role::Text);
          XYstring(2, 9, " Not Found", Role::Text);
        } else {
          XYstring(x, y, "  Not Found   ", Role::Text);
        }
        Delay(1000);
        HorStr(x, y, 14, Role::Text, ' ');
        break;
      case Ending::NoGrid:
        // The station is in the list, but without a grid square there is no
        // position to take: say so where the call was typed.
        if (flag == kTrackLive) {
          XYstring(2, 7, std::string(12, ' '), Role::Text);
          XYstring(2, 8, std::string(12, ' '), Role::Text);
          XYstring(2, 9, "  No Grid   ", Role::Text);
        } else {
          XYstring(x, y, "  No Grid     ", Role::Text);
        }
        s.CallDetails = false;
        Delay(1000);
        if (flag != kTrackLive) HorStr(x, y, 14, Role::Text, ' ');
        break;
    }
  }
}
