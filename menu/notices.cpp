// Notices: before a table starts, and after the settings are saved.
#include "console/crt.h"
#include "console/keyboard.h"
#include "console/screen.h"
#include "menu/menus.h"

namespace {

struct NoticeLine {
  int x, y;
  const char* text;
  Role role;
};

void ShowTimeZoneNotice(const NoticeLine (&lines)[5]) {
  ClrScr();
  for (const auto& l : lines) XYstring(l.x, l.y, l.text, l.role);
  XYstring(70, 25, "[any Key]", Role::Key);
  char ch;
  bool fk;
  InKey(ch, fk, Key);
}

}  // namespace

void HomeTimeZoneNotice() {
  static const NoticeLine lines[5] = {
      {7, 10, "WARNING ....", Role::Warning},
      {10, 12, "You have selected a Home QTH that does not include Time Zone data.", Role::Text},
      {10, 13, "   eg .... from either the Call Sign Data Base or a Grid Square", Role::Example},
      {7, 15, "Accordingly, Local Times for that particular QTH will not be displayed", Role::Text},
      {7, 17, "** If you wish Local Time then select a QTH from the ORVEK Data Base **", Role::Text}};
  ShowTimeZoneNotice(lines);
}

void StationsTimeZoneNotice() {
  static const NoticeLine lines[5] = {
      {7, 10, "WARNING ....", Role::Warning},
      {7, 12, "You have selected a HM or DX QTH that does not include Time Zone data.", Role::Text},
      {7, 13, "    eg .... from either the Call Sign Data Base or a Grid Square", Role::Example},
      {7, 15, "Accordingly, Local Times for that particular QTH will not be displayed", Role::Text},
      {7, 17, "** If you wish Local Time then select a QTH from the ORVEK Data Base **", Role::Text}};
  ShowTimeZoneNotice(lines);
}

void SelectDXFirstNotice() {
  Box(2, 24, 18, 55, 20);
  GotoXY(26, 19);
  Write("Select a DX Station First !!");
  Delay(3000);
}

void SettingsSavedNotice() {
  // In the place and the manner of the notice of a failed save, so that the
  // two read as a pair; good news needs a shorter look.
  DoubleBox(12, 18, 68, 20, Role::NoticeFrame);
  HorStr(13, 19, 55, Role::Text, ' ');
  Center(19, " Set up Parameters saved to EME0.DAT ", Role::Text);
  Delay(2000);
}
