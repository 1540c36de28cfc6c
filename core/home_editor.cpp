#include "core/home_editor.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>

#include "console/crt.h"
#include "console/format.h"
#include "console/keyboard.h"
#include "console/screen.h"
#include "core/home_buffer.h"
#include "core/settings_file.h"
#include "core/station_form.h"
#include "core/station_setup.h"
#include "core/utc_offset.h"
#include "shared/state.h"

namespace {

const KeySetType kEnding{CarriageReturn, EscapeKey};

// Edits `text` in its field; false when the user left with Escape.
bool EditField(std::string& text, int x, int y, int length) {
  InputString(text, x, y, length, Role::Entry, kEnding);
  return Key != EscapeKey;
}

std::string Trimmed(const std::string& s) {
  const size_t a = s.find_first_not_of(' ');
  if (a == std::string::npos) return {};
  return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// A whole number as typed: digits only (blanks around them allowed).
bool ParseWhole(const std::string& text, int& value) {
  const std::string t = Trimmed(text);
  if (t.empty() || t.size() > 4) return false;
  for (char c : t)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  value = std::atoi(t.c_str());
  return true;
}

// Text fields take any text; the accepted text is shown without the fill
// marks of the empty positions.
template <size_t N>
bool TextField(PString<N>& target, int x, int y) {
  std::string text = target.str();
  if (!EditField(text, x, y, static_cast<int>(N))) return false;
  target = text;
  HorStr(x, y, static_cast<int>(N), Role::Value, ' ');
  XYstring(x, y, target, Role::Value);
  return true;
}

// A whole number below `limit`, shown with `digits` digits. A refused value
// rings the bell and the field is edited again from the old value.
bool WholeField(Integer& target, int x, int y, int digits, int limit) {
  for (;;) {
    std::string text = FmtZero(target, digits);
    if (!EditField(text, x, y, digits)) return false;
    int value = 0;
    if (ParseWhole(text, value) && value < limit) {
      target = static_cast<Integer>(value);
      XYstring(x, y, FmtZero(target, digits), Role::Value);
      return true;
    }
    Beep();
  }
}

bool OffsetField() {
  constexpr int x = 50, y = 10, length = 5;
  for (;;) {
    std::string text = UtcOffsetText(state.TempGMT);
    if (!EditField(text, x, y, length)) return false;
    double value = 0;
    if (ParseUtcOffset(text, value)) {
      state.GMT = state.TempGMT = value;
      HorStr(x, y, length, Role::Value, ' ');
      XYstring(x, y, UtcOffsetText(value), Role::Value);
      return true;
    }
    Beep();
  }
}

// One key: either of the two letters in either case, or Enter for the
// current one; Escape leaves the editor; anything else rings the bell.
bool LetterField(char& target, int x, int y, char first, char second) {
  CursorBig();
  for (;;) {
    GotoXY(x, y);
    char ch = 0;
    bool fk = false;
    KeyType k = NullKey;
    InKey(ch, fk, k);
    if (k == EscapeKey) return false;
    if (k == CarriageReturn) break;
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    if (!fk && (upper == first || upper == second)) {
      target = upper;
      break;
    }
    Beep();
  }
  XYstring(x, y, std::string(1, target), Role::Value);
  CursorSmall();
  return true;
}

void DrawForm() {
  SharedState& s = state;
  TextRole(Role::Text);
  ClrScr();
  DrawStationForm();
  XYstring(31, 8, " Edit Home Data", Role::FormHeading);

  ShowStationNames(s.CALL, s.GMT, s.QTH);
  ShowStationPosition({s.LAD, s.LAM, s.Lase, s.LAS, s.LOD, s.LOM, s.Lose, s.LOS});
  CursorSmall();
}

// The fields in order; false as soon as one is left with Escape. Each
// accepted value goes to the home station at once.
bool EditAllFields() {
  SharedState& s = state;
  if (!TextField(s.TempCALL, 32, 10)) return false;
  s.CALL = s.TempCALL;
  if (!OffsetField()) return false;
  if (!TextField(s.TempQTH, 32, 11)) return false;
  s.QTH = s.TempQTH;
  if (!WholeField(s.TempLAD, 33, 12, 2, 90)) return false;
  s.LAD = s.TempLAD;
  if (!WholeField(s.TempLAM, 40, 12, 2, 60)) return false;
  s.LAM = s.TempLAM;
  if (!WholeField(s.TempLase, 47, 12, 2, 60)) return false;
  s.Lase = s.TempLase;
  if (!LetterField(s.TempLAS, 54, 12, 'N', 'S')) return false;
  s.LAS = s.TempLAS;
  if (!WholeField(s.TempLOD, 32, 13, 3, 180)) return false;
  s.LOD = s.TempLOD;
  if (!WholeField(s.TempLOM, 40, 13, 2, 60)) return false;
  s.LOM = s.TempLOM;
  if (!WholeField(s.TempLose, 47, 13, 2, 60)) return false;
  s.Lose = s.TempLose;
  if (!LetterField(s.TempLOS, 54, 13, 'E', 'W')) return false;
  s.LOS = s.TempLOS;
  return true;
}

void AskSave() {
  CursorOff();
  HorStr(20, 15, 40, Role::Text, ' ');
  XYstring(20, 15, " [Escape]", Role::ChoiceKey);
  XYstring(29, 15, " Menu     ", Role::ChoiceAction);
  XYstring(39, 15, " [Y]", Role::ChoiceKey);
  XYstring(43, 15, " Save Home Data ", Role::ChoiceAction);
  if (YesBeforeEscape()) HomeSave();
}

}  // namespace

void HomeChange() {
  SharedState& s = state;
  CopyHomeToTemp();

  DrawForm();
  if (EditAllFields()) AskSave();

  // Whatever was accepted moves the home position of the next calculation.
  HomePositionFromDms();
  s.TempGMT = s.GMT;
  TextRole(Role::Text);
  ClrScr();
}
