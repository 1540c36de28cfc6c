#include "skeds/sheet_screen.h"

#include <algorithm>

#include "astro/moment.h"
#include "console/crt.h"
#include "console/screen.h"
#include "shared/state.h"
#include "skeds/screen_rows.h"
#include "skeds/sheet_text.h"
#include "skeds/sked_dx.h"
#include "skeds/text_print.h"

namespace {

constexpr int kSheetHintRow = 25;
constexpr int kLastTextRow = 24;
// How far ahead the next window is looked for, as on the command line.
constexpr int kSearchDays = 31;

int BodyRows(const SheetView& v) { return std::max(kLastTextRow - static_cast<int>(v.heading.size()), 1); }
int LastFirst(const SheetView& v) {
  return std::max(static_cast<int>(v.body.size()) - BodyRows(v), 0);
}

void Print(SheetView& v) {
  std::vector<std::string> lines = v.heading;
  lines.insert(lines.end(), v.body.begin(), v.body.end());
  const PrintOutcome outcome = PrintTextPage(lines, static_cast<int>(v.heading.size()));
  if (outcome != PrintOutcome::Printed) Beep();
  v.notice = PrintNotice(outcome, "Sheet");
  v.refused = outcome != PrintOutcome::Printed;
}

}  // namespace

SheetView OpenSheetView(double dn, int minute, double minElDeg, const OperatorSky* sky) {
  const auto& s = state;
  SheetRequest q;
  q.dn = dn;
  q.minute = minute;
  q.minElDeg = minElDeg;
  q.sky = sky;
  q.period = s.Period;
  q.tx = s.Tx;
  q.searchDays = kSearchDays;
  const SkedSheet sheet = MakeSkedSheet(Home_Station(), DX_Station(), q);
  std::vector<std::string> lines = SheetLines(sheet, {HomeOfState(), DxOfState()});
  if (!sheet.found) lines.back() = "No common window in the " + std::to_string(kSearchDays) + " days from the cursor.";
  SheetView v;
  // The heading ends with the units under the column names.
  const auto units = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("UTC ", 0) == 0; });
  const auto split = units == lines.end() ? lines.end() : std::min(units + 2, lines.end());
  v.heading.assign(lines.begin(), split);
  v.body.assign(split, lines.end());
  return v;
}

void DrawSheet(const SheetView& v) {
  int y = 1;
  for (size_t i = 0; i < v.heading.size() && y <= kLastTextRow; ++i, ++y)
    ShowRow(y, v.heading[i], i == 0 ? Role::Title : Role::Label);
  for (int i = 0; y <= kLastTextRow; ++i, ++y) {
    const size_t line = static_cast<size_t>(v.first + i);
    ShowRow(y, line < v.body.size() ? v.body[line] : "", Role::ListLine);
  }
  if (!v.notice.empty()) ShowRow(kLastTextRow, v.notice, v.refused ? Role::Warning : Role::Done);
  ShowHints(kSheetHintRow, {{"[Up Down PgUp PgDn]", " Periods"}, {"[F10]", " Print"}, {"[Esc]", " Back"}});
}

SheetStep SheetKey(SheetView& v, KeyType key) {
  v.notice.clear();
  v.refused = false;
  const auto scroll = [&](int by) { v.first = std::clamp(v.first + by, 0, LastFirst(v)); };
  switch (key) {
    case EscapeKey:
      return SheetStep::Back;
    case UpArrow:
      scroll(-1);
      break;
    case DownArrow:
      scroll(1);
      break;
    case PgUp:
      scroll(-BodyRows(v));
      break;
    case PgDn:
      scroll(BodyRows(v));
      break;
    case HomeKey:
      v.first = 0;
      break;
    case EndKey:
      v.first = LastFirst(v);
      break;
    case F10:
      Print(v);
      break;
    default:
      break;
  }
  return SheetStep::Stay;
}

void Sked_Sheet(double dn, int minute, double minElDeg, const OperatorSky* sky) {
  CursorOff();
  SheetView v = OpenSheetView(dn, minute, minElDeg, sky);
  do {
    DrawSheet(v);
  } while (SheetKey(v, NextKey()) == SheetStep::Stay);
}
