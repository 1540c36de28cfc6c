#include "planner/planner_picture.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "astro/angles.h"
#include "astro/ephemeris_model.h"
#include "astro/time_scales.h"
#include "console/colour_roles.h"
#include "console/format.h"
#include "planner/minute_sweep.h"
#include "planner/sun_mark.h"
#include "shared/state.h"
#include "tables/row_fields.h"

namespace {

constexpr auto kLight = static_cast<uint8_t>(176);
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
  Role role;
};

// How each kind of column looks.
constexpr Glyph kWindowGlyphs[] = {{kMedium, Role::WindowLow}, {kDark, Role::WindowMid}, {kFull, Role::WindowHigh}};  // by ElevationBand
constexpr Glyph kPartialGlyph{kLight, Role::WindowPartial};
constexpr Glyph kHomeOnlyGlyph{kUpperHalf, Role::HomeOnly};
constexpr Glyph kDXOnlyGlyph{kLowerHalf, Role::DxOnly};
constexpr Glyph kTickGlyph{kScaleDot, Role::ScaleTick};
constexpr Glyph kNowGlyph{kNow, Role::NowMark};
constexpr Glyph kTodayGlyph{kTriangle, Role::TodayMark};
constexpr Role kCursorRole = Role::PlannerCursor;
constexpr int kPreciseMarkX = 73;  // "Precise*" ends in the last column
constexpr std::string_view kHorizonMark = "  Horizon";  // a horizon profile is in force

// Writes texts and cells into one picture row.
class RowWriter {
 public:
  explicit RowWriter(PictureRow& row) : row_(row) {}
  void Text(int x, std::string_view text, Role role) {
    for (char c : text) Cell(x++, static_cast<uint8_t>(c), RoleAttr(role));
  }
  void Cell(int x, uint8_t ch, uint8_t at) {
    if (x >= 1 && x <= ScreenCols) row_[static_cast<size_t>(x - 1)] = {ch, at};
  }

 private:
  PictureRow& row_;
};

PictureRow BlankRow() {
  PictureRow row;
  row.fill({' ', RoleAttr(Role::Blank)});
  return row;
}

PictureRow TextRow(std::string_view text, Role role) {
  PictureRow row = BlankRow();
  RowWriter(row).Text(1, text, role);
  return row;
}

std::string Degrees(std::string text) { return text + kDegreeSign; }

// A setting in degrees: whole, or with its one decimal.
std::string DegreesOf(double el) { return Degrees(FmtReal(el, 0, el == std::trunc(el) ? 0 : 1)); }

std::string Char(uint8_t ch) { return std::string(1, static_cast<char>(ch)); }

// A rounded figure as the other figures are written, but one that rounds to
// nothing shows no minus sign ("-0" would claim a sign the figure lost).
std::string Figure(double value, int width, int decimals) {
  const std::string text = FmtReal(value, width, decimals);
  return text.find_first_of("123456789") == std::string::npos ? FmtReal(0.0, width, decimals) : text;
}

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

std::string DXName() {
  const auto& s = state;
  return std::string(s.LocationSelected ? s.DataCallSign.view() : s.DXCALL.view());
}

// Home local time minus UTC in minutes, summer hour included.
int HomeOffsetMinutes() {
  const auto& s = state;
  return static_cast<int>(std::lround(s.GMT * 60)) + (s.T == 1 ? 60 : 0);
}

// The moment whose model mark stands for the page: a day past the leap
// seconds the model knows (or before them) marks the whole page.
UtcMoment MarkMoment(const std::vector<PlannerDay>& days) {
  const UtcMoment first = MinuteMoment(days.front().dn, 0);
  return Ephemeris().LeapSecondsUncertain(first) ? first : MinuteMoment(days.back().dn, kMinutesPerDay - 1);
}

bool MarkHasStar(const std::vector<PlannerDay>& days) {
  return !days.empty() && Ephemeris().Kind() == EphemerisKind::Precise &&
         Ephemeris().LeapSecondsUncertain(MarkMoment(days));
}

// The title; on the screen with the model's mark at its right end, and with
// "Horizon" before it while a horizon profile is in force (then the mark
// takes its short word and the frequency no blanks, so that the DX name
// keeps its room). A long DX name is cut short where it would run into the
// marks or past the page.
PictureRow TitleRow(const std::vector<PlannerDay>& days, bool withMark, bool profile) {
  PictureRow row = BlankRow();
  RowWriter w(row);
  constexpr int kTextX = 15;
  w.Text(1, "WINDOW PLANNER", Role::Heading);
  const std::string mark = withMark && !days.empty() ? EphemerisMark(MarkMoment(days), profile) : std::string();
  const int markX = profile ? ScreenCols + 1 - static_cast<int>(mark.size()) : kPreciseMarkX;
  std::string mhz = MHzText();
  if (profile) mhz.erase(0, mhz.find_first_not_of(' '));
  std::string dx = DXName();
  std::string rest = "  " + mhz + " MHz";
  if (!days.empty()) rest += "  " + NameOf(days.front().dn).fullDate + " - " + NameOf(days.back().dn).fullDate;
  const std::string head = "  " + std::string(state.CALL.view()) + " - ";
  int end = mark.empty() ? ScreenCols : markX - 2;
  if (profile) {
    end -= static_cast<int>(kHorizonMark.size());
    w.Text(end + 1, kHorizonMark, Role::ModelMark);
  }
  const int room = end + 1 - kTextX - static_cast<int>(head.size() + rest.size());
  if (static_cast<int>(dx.size()) > room) dx.resize(static_cast<size_t>(std::max(room, 1)));
  w.Text(kTextX, head + dx + rest, Role::Title);
  if (!mark.empty()) w.Text(markX, mark, Role::ModelMark);
  return row;
}

// The precise model's note, as the printed tables give it, on a heading line
// of its own; nothing for the classic model (the tables name only the
// precise one).
std::optional<PictureRow> ModelRow(const std::vector<PlannerDay>& days) {
  // The heading note leads with the blanks that part it from a heading.
  const std::string note = days.empty() ? std::string() : EphemerisNote(MarkMoment(days));
  const size_t start = note.find_first_not_of(' ');
  if (start == std::string::npos) return std::nullopt;
  return TextRow(note.substr(start), Role::ModelMark);
}

void FigureHeadings(RowWriter& w, bool units) {
  if (!units) {
    w.Text(kLengthX, "Total", Role::Label);
    w.Text(kHighestX, "El", Role::Label);
    w.Text(kDecX, "Dec", Role::Label);
    w.Text(kLossX, "Loss", Role::Label);
    w.Text(kSkyX, " Sky", Role::Label);
    w.Text(kDegradeX + 1, "Degr", Role::Label);
    return;
  }
  w.Text(kLengthX, "hh:mm", Role::Label);
  w.Text(kHighestX, Degrees(" "), Role::Label);
  w.Text(kDecX, Degrees("  "), Role::Label);
  w.Text(kLossX, "  dB", Role::Label);
  w.Text(kSkyX, Degrees("  ") + "K", Role::Label);
  w.Text(kDegradeX + 1, "  dB", Role::Label);
}

// Hour labels every 3 hours over the grid, each at the column holding the
// labelled moment (UTC minute); one that would run past the grid's end
// stands a column early.
void HourLabels(RowWriter& w, int offsetMinutes, Role role) {
  for (int hour = 0; hour < 24; hour += kScaleHours) {
    int utcMinute = (hour * 60 - offsetMinutes) % kMinutesPerDay;
    if (utcMinute < 0) utcMinute += kMinutesPerDay;
    const int column = std::min(utcMinute / kSliceMinutes, kPlannerColumns - 2);
    w.Text(kGridX + column, FmtZero(hour, 2), role);
  }
}

PictureRow UtcScaleRow() {
  PictureRow row = BlankRow();
  RowWriter w(row);
  w.Text(kLabelX, "UTC", Role::Label);
  HourLabels(w, 0, Role::Label);
  FigureHeadings(w, false);
  return row;
}

PictureRow LocalScaleRow() {
  PictureRow row = BlankRow();
  RowWriter w(row);
  if (!state.InvalidHMTime) {
    w.Text(kLabelX, "Local", Role::ColumnHeading);
    HourLabels(w, HomeOffsetMinutes(), Role::ColumnHeading);
  }
  FigureHeadings(w, true);
  return row;
}

// A column with common minutes shows its shade, or the partial mark; where
// the Sun is near, the sun mark in that shade's colour, so that the window
// is still read by its colour.
Glyph ColumnGlyph(const PlannerColumn& c, int column) {
  Glyph g{' ', Role::Blank};
  switch (c.state) {
    case ColumnState::Window:
      g = kWindowGlyphs[static_cast<size_t>(BandOf(c.lowestEl))];
      break;
    case ColumnState::Partial:
      g = kPartialGlyph;
      break;
    case ColumnState::HomeOnly:
      return kHomeOnlyGlyph;
    case ColumnState::DXOnly:
      return kDXOnlyGlyph;
    case ColumnState::Down:
      return column % kColumnsPerScaleStep == 0 ? kTickGlyph : g;
  }
  if (c.sun) g.ch = kSun;
  return g;
}

// hh:mm, ending in the column's last cell (a window followed for days has
// three digits of hours).
std::string HoursMinutes(int minutes) { return FmtZero(minutes / 60, 2) + ":" + FmtZero(minutes % 60, 2); }

PictureRow DayRow(const PlannerDay& day, const PageMarks& marks, int index) {
  PictureRow row = BlankRow();
  RowWriter w(row);
  const bool today = day.dn == marks.nowDn;
  const DayName name = NameOf(day.dn);
  w.Text(kLabelX, name.weekday + " " + name.date, today ? Role::TodayMark : Role::DayLabel);
  if (today) w.Cell(kTodayX, kTodayGlyph.ch, RoleAttr(kTodayGlyph.role));
  for (int c = 0; c < kPlannerColumns; ++c) {
    Glyph g = ColumnGlyph(day.columns[static_cast<size_t>(c)], c);
    if (today && marks.nowMinute / kSliceMinutes == c) g = kNowGlyph;
    const bool cursor = marks.cursorOn && marks.cursorDay == index && marks.cursorColumn == c;
    w.Cell(kGridX + c, g.ch, RoleAttr(cursor ? kCursorRole : g.role));
  }
  const std::string total = HoursMinutes(day.windowMinutes);
  w.Text(kLengthX + 5 - static_cast<int>(total.size()), total, Role::Value);
  if (day.bestMinute < 0) return row;
  w.Text(kHighestX, Figure(day.highestEl, 2, 0), Role::Value);
  w.Text(kDecX, Figure(FNA(day.best.declination), 3, 0), Role::Value);
  w.Text(kLossX, Figure(day.best.pathLoss, 4, 1), Role::Value);
  w.Text(kSkyX, day.best.sky, Role::Sky);
  w.Text(kDegradeX, FmtReal(day.degradationDb, 5, 1), Role::Value);
  return row;
}

// The legend row: what each mark means, and the page's settings and model
// where they need a word, in full words where they fit.
struct LegendItem {
  Glyph glyph;  // ch 0: text alone
  std::string text, brief;
  bool extra = false;  // a note beside the marks
};

std::string MinElText(double el) { return "Min EL " + DegreesOf(el); }

std::vector<LegendItem> LegendItems(const PlannerSettings& settings, bool star) {
  const std::string share = "<" + std::to_string(kWindowShareMinutes);
  const std::string tick = std::to_string(kScaleHours);
  std::vector<LegendItem> items = {
      {kWindowGlyphs[0], Degrees("<10"), Degrees("<10")},
      {kWindowGlyphs[1], Degrees("10-30"), Degrees("10-30")},
      {kWindowGlyphs[2], Degrees(">30"), Degrees(">30")},
      {kPartialGlyph, share + " min", share + "m"},
      {{kSun, Role::SunMark}, "Sun", "Sun"},
      {kHomeOnlyGlyph, "Home only", "Home"},
      {kDXOnlyGlyph, "DX only", "DX"},
      {kTickGlyph, tick + " h", tick + "h"},
      {kTodayGlyph, "Today", "Today"},
  };
  if (settings.minElDeg > 0) {
    const std::string el = MinElText(settings.minElDeg);
    items.push_back({{0, Role::Label}, el, el, true});
  }
  if (star) items.push_back({{0, Role::ModelMark}, "*UTC past its known leap seconds", "*past leap s.", true});
  return items;
}

PictureRow LegendRow(const PlannerSettings& settings, bool star) {
  struct Layout {
    bool title, fullMarks, fullExtras;
    int gap;
  };
  constexpr Layout kLayouts[] = {{true, true, true, 2},   {false, true, true, 2},  {false, true, true, 1},
                                 {false, true, false, 1}, {false, false, false, 1}};
  const std::vector<LegendItem> items = LegendItems(settings, star);
  const auto textOf = [](const LegendItem& item, const Layout& l) -> const std::string& {
    return (item.extra ? l.fullExtras : l.fullMarks) ? item.text : item.brief;
  };
  const auto widthOf = [&](const Layout& l) {
    int width = l.title ? 7 : 0;
    for (const LegendItem& item : items) width += (item.glyph.ch ? 1 : 0) + static_cast<int>(textOf(item, l).size()) + l.gap;
    return width - l.gap;
  };
  const Layout* layout = &kLayouts[std::size(kLayouts) - 1];
  for (const Layout& l : kLayouts)
    if (widthOf(l) <= ScreenCols) {
      layout = &l;
      break;
    }
  PictureRow row = BlankRow();
  RowWriter w(row);
  int x = 1;
  if (layout->title) {
    w.Text(x, "Window", Role::Label);
    x += 7;
  }
  for (const LegendItem& item : items) {
    if (item.glyph.ch) w.Cell(x++, item.glyph.ch, RoleAttr(item.glyph.role));
    const std::string& text = textOf(item, *layout);
    w.Text(x, text, item.glyph.ch ? Role::Label : item.glyph.role);
    x += static_cast<int>(text.size()) + layout->gap;
  }
  return row;
}

// What the operator's sky adds to the rule, a line for each part in force.
std::vector<std::string> SkyNotes(const PlannerSettings& settings) {
  std::vector<std::string> lines;
  const OperatorSky* sky = settings.Sky();
  if (!sky) return lines;
  if (sky->profile) {
    std::string file = sky->profileFile;
    for (char& c : file)  // the page's cells are code page 437: a plain name as it is, anything else marked
      if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7F) c = '?';
    if (file.size() > 27) file = "..." + file.substr(file.size() - 24);  // the line within 80 columns
    lines.push_back("Horizon: the Moon over the home station's profile (" + file + ").");
  }
  std::string limits;
  if (sky->antennaMaxEl < 90) limits = "at most " + DegreesOf(sky->antennaMaxEl) + " up at home";
  if (sky->dxMinEl > 0)
    limits += (limits.empty() ? "" : ", ") + std::string("at least ") + DegreesOf(sky->dxMinEl) + " up at the DX station";
  if (!limits.empty()) lines.push_back("Common minutes: " + limits + ".");
  if (sky->refraction) lines.push_back("Home elevations apparent: radio refraction for the weather of SELVCORE.CFG.");
  return lines;
}

// The rules behind the picture and the figures, a line each within the
// page's 80 columns.
std::vector<PictureRow> LegendNotes(const PlannerSettings& settings, bool star) {
  const std::string slice = std::to_string(kSliceMinutes), share = std::to_string(kWindowShareMinutes);
  std::vector<std::string> lines = {
      "Columns of " + slice + " min: shaded where " + share + " min or more are common, by the lowest common",
      "elevation in them; " + Char(kLight) + " where fewer are. " + Char(kSun) + " Sun within " +
          FmtReal(kSunBeamWidths, 0, 0) + " beam widths. " + Char(kScaleDot) + " every " +
          std::to_string(kScaleHours) + " h.",
      "Total and the figures beside a day: the windows that start on it, each whole,",
      "also past 00:00 UTC. El: the highest common elevation (of the lower station); it",
      "can be just below 0, as the tables count the Moon up from the Earth's centre.",
  };
  if (settings.minElDeg > 0)
    lines.push_back("Common minutes: the Moon at least " + DegreesOf(settings.minElDeg) + " up at each station.");
  for (const std::string& line : SkyNotes(settings)) lines.push_back(line);
  if (star) lines.push_back("Precise*: the precise ephemeris, with UTC past the leap seconds it knows.");
  std::vector<PictureRow> rows;
  for (const std::string& line : lines) rows.push_back(TextRow(line, Role::Legend));
  return rows;
}

PictureRow ReadoutRow(double dn, const MinuteFigures& f) {
  PictureRow row = BlankRow();
  RowWriter w(row);
  w.Text(1, NameOf(dn).date, Role::Value);
  w.Text(7, f.utc, Role::Value);
  w.Text(13, "HM", Role::HomeStation);
  w.Text(16, FmtReal(FNA(f.homeAz), 5, 1), Role::Figure);
  w.Text(22, FmtReal(FNA(f.homeEl), 4, 1), Role::Figure);
  w.Text(28, "DX", Role::DxStation);
  w.Text(31, FmtReal(FNA(f.dxAz), 5, 1), Role::Figure);
  w.Text(37, FmtReal(FNA(f.dxEl), 4, 1), Role::Figure);
  w.Text(43, "Dop", Role::DetailLabel);
  w.Text(47, DopplerField(f.d1), Role::Figure);
  w.Text(53, DopplerField(f.d2), Role::Figure);
  w.Text(60, "Pol", Role::DetailLabel);
  w.Text(64, FmtReal(f.polarisation, 3, 0), Role::Figure);
  w.Text(69, "Sky", Role::DetailLabel);
  w.Text(73, f.sky, Role::Sky);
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
                            {"[F1]", " Legend"},     {"[F10]", " Print"},     {"[Esc]", " Back"}};
  int x = 1;
  for (const Hint& h : hints) {
    w.Text(x, h.key, Role::Key);
    x += static_cast<int>(std::string_view(h.key).size());
    w.Text(x, h.text, Role::KeyAction);
    x += static_cast<int>(std::string_view(h.text).size()) + 1;
  }
  return row;
}

}  // namespace

PlannerPicture ChartPicture(const std::vector<PlannerDay>& days, const PageMarks& marks,
                            const PlannerSettings& settings) {
  PlannerPicture p;
  p.rows.reserve(days.size() + 12);
  p.rows.push_back(TitleRow(days, false, settings.HasProfile()));
  if (const auto model = ModelRow(days)) p.rows.push_back(*model);
  p.rows.push_back(UtcScaleRow());
  p.rows.push_back(LocalScaleRow());
  p.headingRows = static_cast<int>(p.rows.size());
  for (size_t i = 0; i < days.size(); ++i) p.rows.push_back(DayRow(days[i], marks, static_cast<int>(i)));
  p.rows.push_back(LegendRow(settings, false));
  for (PictureRow& row : LegendNotes(settings, false)) p.rows.push_back(row);
  return p;
}

PlannerPicture ScreenPicture(const std::vector<PlannerDay>& all, const PageMarks& marks,
                             const PlannerSettings& settings, const MinuteFigures& cursor,
                             const ScreenOverlay& overlay) {
  const std::vector<PlannerDay> days(all.begin(), all.begin() + static_cast<long>(std::min<size_t>(all.size(), kDaysPerPage)));
  const bool star = MarkHasStar(days);
  PlannerPicture p;
  p.rows.push_back(TitleRow(days, true, settings.HasProfile()));
  p.rows.push_back(UtcScaleRow());
  p.rows.push_back(LocalScaleRow());
  for (size_t i = 0; i < days.size(); ++i) p.rows.push_back(DayRow(days[i], marks, static_cast<int>(i)));
  while (p.rows.size() < kLegendRow - 1) p.rows.push_back(BlankRow());
  if (overlay.legend) {
    // The notes over the last days, a blank row above them.
    std::vector<PictureRow> notes = LegendNotes(settings, star);
    if (!overlay.keys.empty()) notes.push_back(TextRow(overlay.keys, Role::Text));
    const size_t first = kLegendRow - 2 - notes.size();
    p.rows[first] = BlankRow();
    std::copy(notes.begin(), notes.end(), p.rows.begin() + static_cast<long>(first + 1));
  }
  if (!overlay.notice.empty())
    p.rows.push_back(TextRow(overlay.notice, overlay.refused ? Role::Warning : Role::Done));
  else if (marks.cursorOn && !overlay.legend && marks.cursorDay < static_cast<int>(days.size()))
    p.rows.push_back(ReadoutRow(days[static_cast<size_t>(marks.cursorDay)].dn, cursor));
  else
    p.rows.push_back(LegendRow(settings, star));
  p.rows.push_back(HintRow());
  return p;
}
