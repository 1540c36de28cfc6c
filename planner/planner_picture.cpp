#include "planner/planner_picture.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "astro/angles.h"
#include "astro/ephemeris_model.h"
#include "astro/time_scales.h"
#include "console/colors.h"
#include "console/format.h"
#include "core/state.h"
#include "planner/minute_sweep.h"
#include "tables/row_fields.h"
#include "tables/screen_cells.h"

namespace {

constexpr auto kMedium = static_cast<uint8_t>(177);
constexpr auto kDark = static_cast<uint8_t>(178);
constexpr auto kFull = static_cast<uint8_t>(219);
constexpr auto kUpperHalf = static_cast<uint8_t>(223);
constexpr auto kLowerHalf = static_cast<uint8_t>(220);
constexpr auto kSun = static_cast<uint8_t>(15);
constexpr auto kTriangle = static_cast<uint8_t>(16);
constexpr auto kNow = static_cast<uint8_t>(179);
constexpr auto kScaleDot = static_cast<uint8_t>(250);

struct Glyph {
  uint8_t ch;
  Color fg;
};

// How each kind of column looks.
constexpr Glyph kWindowGlyphs[] = {{kMedium, Green}, {kDark, LightGreen}, {kFull, LightGreen}};  // by ElevationBand
constexpr Glyph kHomeOnlyGlyph{kUpperHalf, Red};
constexpr Glyph kDXOnlyGlyph{kLowerHalf, Cyan};
constexpr Glyph kSunGlyph{kSun, Yellow};
constexpr Glyph kNowGlyph{kNow, White};
constexpr uint8_t kCursorAttr = Attr(Black, LightGray);
constexpr int kPreciseMarkX = 73;  // "Precise*" ends in the last column

// Writes texts and cells into one picture row.
class RowWriter {
 public:
  explicit RowWriter(PictureRow& row) : row_(row) {}
  void Text(int x, std::string_view text, Color fg) {
    for (char c : text) Cell(x++, static_cast<uint8_t>(c), Attr(fg, Black));
  }
  void Cell(int x, uint8_t ch, uint8_t at) {
    if (x >= 1 && x <= ScreenCols) row_[static_cast<size_t>(x - 1)] = {ch, at};
  }

 private:
  PictureRow& row_;
};

PictureRow BlankRow() {
  PictureRow row;
  row.fill({' ', Attr(LightGray, Black)});
  return row;
}

std::string Degrees(std::string text) { return text + kDegreeSign; }

// "dd/mm" and the weekday's first three letters of day number dn.
struct DayName {
  std::string weekday, date, fullDate;
};

DayName NameOf(double dn) {
  auto& s = state;
  s.DN = dn;
  Day_of_Week();
  Day_Number_to_Date();
  const std::string dm = FmtZero(std::lround(s.DY), 2) + "/" + FmtZero(std::lround(s.MN), 2);
  return {s.W.str().substr(0, 3), dm, dm + "/" + FmtZero(std::lround(s.YR), 4)};
}

std::string_view DXName() {
  const auto& s = state;
  return s.LocationSelected ? s.DataCallSign.view() : s.DXCALL.view();
}

// Home local time minus UTC in minutes, summer hour included.
int HomeOffsetMinutes() {
  const auto& s = state;
  return static_cast<int>(std::lround(s.GMT * 60)) + (s.T == 1 ? 60 : 0);
}

PictureRow TitleRow(const std::vector<PlannerDay>& days) {
  PictureRow row = BlankRow();
  RowWriter w(row);
  w.Text(1, "WINDOW PLANNER", LightGreen);
  std::string text = "  " + std::string(state.CALL.view()) + " - " + std::string(DXName()) + "  " + MHzText() + " MHz";
  if (!days.empty())
    text += "  " + NameOf(days.front().dn).fullDate + " - " + NameOf(days.back().dn).fullDate;
  w.Text(15, text, Yellow);
  // The precise ephemeris says so at the right end.
  if (!days.empty()) w.Text(kPreciseMarkX, EphemerisMark(MinuteMoment(days.front().dn, 0)), LightCyan);
  return row;
}

void FigureHeadings(RowWriter& w, bool units) {
  if (!units) {
    w.Text(kLengthX, "Total", LightGreen);
    w.Text(kHighestX, "El", LightGreen);
    w.Text(kDecX, "Dec", LightGreen);
    w.Text(kLossX, "Loss", LightGreen);
    w.Text(kSkyX, " Sky", LightGreen);
    w.Text(kDegradeX + 1, "Degr", LightGreen);
    return;
  }
  w.Text(kLengthX, "hh:mm", LightGreen);
  w.Text(kHighestX, Degrees(" "), LightGreen);
  w.Text(kDecX, Degrees("  "), LightGreen);
  w.Text(kLossX, "  dB", LightGreen);
  w.Text(kSkyX, Degrees("  ") + "K", LightGreen);
  w.Text(kDegradeX + 1, "  dB", LightGreen);
}

// Hour labels every 3 hours over the grid, each at the column holding the
// labelled moment (UTC minute); one that would run past the grid's end
// stands a column early.
void HourLabels(RowWriter& w, int offsetMinutes, Color fg) {
  for (int hour = 0; hour < 24; hour += kScaleHours) {
    int utcMinute = (hour * 60 - offsetMinutes) % kMinutesPerDay;
    if (utcMinute < 0) utcMinute += kMinutesPerDay;
    const int column = std::min(utcMinute / kSliceMinutes, kPlannerColumns - 2);
    w.Text(kGridX + column, FmtZero(hour, 2), fg);
  }
}

PictureRow UtcScaleRow() {
  PictureRow row = BlankRow();
  RowWriter w(row);
  w.Text(kLabelX, "UTC", LightGreen);
  HourLabels(w, 0, LightGreen);
  FigureHeadings(w, false);
  return row;
}

PictureRow LocalScaleRow() {
  PictureRow row = BlankRow();
  RowWriter w(row);
  if (!state.InvalidHMTime) {
    w.Text(kLabelX, "Local", Yellow);
    HourLabels(w, HomeOffsetMinutes(), Yellow);
  }
  FigureHeadings(w, true);
  return row;
}

Glyph ColumnGlyph(const PlannerColumn& c, int column) {
  switch (c.state) {
    case ColumnState::Window:
      return c.sun ? kSunGlyph : kWindowGlyphs[static_cast<size_t>(BandOf(c.lowestEl))];
    case ColumnState::HomeOnly:
      return kHomeOnlyGlyph;
    case ColumnState::DXOnly:
      return kDXOnlyGlyph;
    case ColumnState::Down:
      break;
  }
  return column % kColumnsPerScaleStep == 0 ? Glyph{kScaleDot, DarkGray} : Glyph{' ', LightGray};
}

std::string HoursMinutes(int minutes) { return FmtZero(minutes / 60, 2) + ":" + FmtZero(minutes % 60, 2); }

PictureRow DayRow(const PlannerDay& day, const PageMarks& marks, int index) {
  PictureRow row = BlankRow();
  RowWriter w(row);
  const bool today = day.dn == marks.nowDn;
  const DayName name = NameOf(day.dn);
  w.Text(kLabelX, name.weekday + " " + name.date, today ? White : Yellow);
  if (today) w.Cell(kTodayX, kTriangle, Attr(White, Black));
  for (int c = 0; c < kPlannerColumns; ++c) {
    Glyph g = ColumnGlyph(day.columns[static_cast<size_t>(c)], c);
    if (today && marks.nowMinute / kSliceMinutes == c) g = kNowGlyph;
    const bool cursor = marks.cursorOn && marks.cursorDay == index && marks.cursorColumn == c;
    w.Cell(kGridX + c, g.ch, cursor ? kCursorAttr : Attr(g.fg, Black));
  }
  w.Text(kLengthX, HoursMinutes(day.windowMinutes), Yellow);
  if (day.bestMinute < 0) return row;
  w.Text(kHighestX, FmtReal(day.highestEl, 2, 0), Yellow);
  w.Text(kDecX, FmtReal(FNA(day.best.declination), 3, 0), Yellow);
  w.Text(kLossX, FmtReal(day.best.pathLoss, 4, 1), Yellow);
  w.Text(kSkyX, day.best.sky, LightRed);
  w.Text(kDegradeX, FmtReal(day.degradationDb, 5, 1), Yellow);
  return row;
}

PictureRow LegendRow(const PlannerSettings& settings) {
  PictureRow row = BlankRow();
  RowWriter w(row);
  struct Item {
    Glyph glyph;
    const char* text;
  };
  const std::string below10 = Degrees("<10"), middle = Degrees("10-30"), above30 = Degrees(">30");
  const Item items[] = {{kWindowGlyphs[0], below10.c_str()}, {kWindowGlyphs[1], middle.c_str()},
                        {kWindowGlyphs[2], above30.c_str()}, {kSunGlyph, "Sun"},
                        {kHomeOnlyGlyph, "Home only"},       {kDXOnlyGlyph, "DX only"},
                        {{kTriangle, White}, "Today"}};
  w.Text(1, "Window", LightGreen);
  int x = 8;
  for (const Item& item : items) {
    w.Cell(x, item.glyph.ch, Attr(item.glyph.fg, Black));
    w.Text(x + 1, item.text, LightGreen);
    x += 3 + static_cast<int>(std::string_view(item.text).size());
  }
  if (settings.minElDeg > 0) {
    const double el = settings.minElDeg;
    w.Text(x, Degrees("Min EL " + FmtReal(el, 0, el == std::trunc(el) ? 0 : 1)), LightGreen);
  }
  return row;
}

PictureRow ReadoutRow(double dn, const MinuteFigures& f) {
  PictureRow row = BlankRow();
  RowWriter w(row);
  w.Text(1, NameOf(dn).date, Yellow);
  w.Text(7, f.utc, Yellow);
  w.Text(13, "HM", LightRed);
  w.Text(16, FmtReal(FNA(f.homeAz), 5, 1), LightGreen);
  w.Text(22, FmtReal(FNA(f.homeEl), 4, 1), LightGreen);
  w.Text(28, "DX", LightCyan);
  w.Text(31, FmtReal(FNA(f.dxAz), 5, 1), LightGreen);
  w.Text(37, FmtReal(FNA(f.dxEl), 4, 1), LightGreen);
  w.Text(43, "Dop", Yellow);
  w.Text(47, DopplerField(f.d1), LightGreen);
  w.Text(53, DopplerField(f.d2), LightGreen);
  w.Text(60, "Pol", Yellow);
  w.Text(64, FmtReal(f.polarisation, 3, 0), LightGreen);
  w.Text(69, "Sky", Yellow);
  w.Text(73, f.sky, LightRed);
  return row;
}

PictureRow HintRow() {
  PictureRow row = BlankRow();
  RowWriter w(row);
  struct Hint {
    const char* key;
    const char* text;
  };
  constexpr Hint hints[] = {{"[Arrows]", " Cursor"}, {"[PgUp PgDn]", " Page"}, {"[Home]", " Start"},
                            {"[F10]", " Print"},     {"[Esc]", " Date Input"}};
  int x = 1;
  for (const Hint& h : hints) {
    w.Text(x, h.key, White);
    x += static_cast<int>(std::string_view(h.key).size());
    w.Text(x, h.text, Yellow);
    x += static_cast<int>(std::string_view(h.text).size()) + 2;
  }
  return row;
}

}  // namespace

PlannerPicture ChartPicture(const std::vector<PlannerDay>& days, const PageMarks& marks,
                            const PlannerSettings& settings) {
  PlannerPicture p;
  p.rows.reserve(days.size() + 4);
  p.rows.push_back(TitleRow(days));
  p.rows.push_back(UtcScaleRow());
  p.rows.push_back(LocalScaleRow());
  for (size_t i = 0; i < days.size(); ++i) p.rows.push_back(DayRow(days[i], marks, static_cast<int>(i)));
  p.rows.push_back(LegendRow(settings));
  return p;
}

PlannerPicture ScreenPicture(const std::vector<PlannerDay>& days, const PageMarks& marks,
                             const PlannerSettings& settings, const MinuteFigures& cursor) {
  const size_t shown = days.size() < kDaysPerPage ? days.size() : kDaysPerPage;
  PlannerPicture p = ChartPicture(std::vector<PlannerDay>(days.begin(), days.begin() + static_cast<long>(shown)),
                                  marks, settings);
  p.rows.pop_back();
  while (p.rows.size() < kLegendRow - 1) p.rows.push_back(BlankRow());
  p.rows.push_back(marks.cursorOn && marks.cursorDay < static_cast<int>(shown)
                       ? ReadoutRow(days[static_cast<size_t>(marks.cursorDay)].dn, cursor)
                       : LegendRow(settings));
  p.rows.push_back(HintRow());
  return p;
}
