/*
 * Draws into the shared character grid of console_state and reads it back. Columns and rows count
 * from 1 and become one index, row by row, so text can run on from one row into the next. XYstring
 * and ShowScreen raise the generation counter only when a cell really changes, and the frames and
 * line helpers draw through them. Box and DefineMainScreen go through the cursor and colour calls
 * of crt instead.
 */
#include "console/screen.h"

#include <algorithm>
#include <string>

#include "console/crt.h"

#include "console/console_state.h"

void DetectDisplay() {}

const Grid& ScreenGrid() { return console_state::grid; }
// Two equal readings mean that neither ShowScreen nor XYstring changed a cell in between.
uint64_t ScreenGeneration() { return console_state::generation; }

void ShowScreen(const ScreenChars* source, int firstCell, int count) {
  if (firstCell < 0 || count <= 0 || firstCell >= ScreenCells) return;
  // A run past the last cell is cut short: 20 cells from index 1990 become 10. A start outside the
  // grid is refused altogether.
  count = std::min(count, ScreenCells - firstCell);
  ScreenChars* dest = console_state::grid.data() + firstCell;
  // Cells that already show what is written leave the screen unchanged.
  if (std::equal(source, source + count, dest)) return;
  // std::copy runs forward, so source must not be a stretch of the grid that begins before dest
  // and reaches into it.
  std::copy(source, source + count, dest);
  ++console_state::generation;
}

// Cells of dest beyond the clipped count, or all of them when the start is refused, keep their old
// contents.
void GetScreen(int firstCell, ScreenChars* dest, int count) {
  if (firstCell < 0 || count <= 0 || firstCell >= ScreenCells) return;
  count = std::min(count, ScreenCells - firstCell);
  std::copy(console_state::grid.begin() + firstCell, console_state::grid.begin() + firstCell + count, dest);
}

// Takes position as ScreenCells consecutive cells in row order, the layout of the grid.
void ReadScr(screens& s) { GetScreen(0, &s.position[0][0], ScreenCells); }
void WriteScr(const screens& s) { ShowScreen(&s.position[0][0], 0, ScreenCells); }

// Compares colours as well as characters. Text may continue on the next row but not past the last
// cell: from column 79 of row 25 the index is 1998, so only two characters can match. An empty
// string matches at any valid position.
bool ShowsText(int X, int Y, std::string_view S, uint8_t at) {
  if (X < 1 || X > ScreenCols || Y < 1 || Y > ScreenRows) return false;
  const size_t first = static_cast<size_t>((Y - 1) * ScreenCols + (X - 1));
  if (S.size() > ScreenCells - first) return false;
  const ScreenChars* cell = console_state::grid.data() + first;
  for (size_t i = 0; i < S.size(); ++i)
    if (!(cell[i] == ScreenChars{static_cast<uint8_t>(S[i]), at})) return false;
  return true;
}

void XYstring(int X, int Y, std::string_view S, int FG, int BG) {
  if (S.empty() || X < 1 || X > ScreenCols || Y < 1 || Y > ScreenRows) return;
  const int first = (Y - 1) * ScreenCols + (X - 1);
  // Text is cut at 255 characters or at the end of the grid, not at the end of the row: "ABCD" at
  // column 79 of row 1 puts "CD" at the start of row 2.
  const size_t count = std::min({S.size(), size_t{255}, static_cast<size_t>(ScreenCells - first)});
  const uint8_t at = Attr(static_cast<uint8_t>(FG), static_cast<uint8_t>(BG));
  ScreenChars* cell = console_state::grid.data() + first;
  bool changed = false;
  for (size_t i = 0; i < count; ++i) {
    const ScreenChars c{static_cast<uint8_t>(S[i]), at};
    if (cell[i] == c) continue;
    cell[i] = c;
    changed = true;
  }
  // One step for the whole string, however many cells changed.
  if (changed) ++console_state::generation;
}

void HorStr(int X, int Y, int Count, int FG, int BG, char Ch) {
  const char s[1] = {Ch};
  // Going cell by cell clips the line at the screen edge, since XYstring refuses columns past 80:
  // five characters from column 78 draw three and do not wrap.
  for (int i = 0; i < Count; ++i) XYstring(X + i, Y, std::string_view(s, 1), FG, BG);
}

void VerStr(int X, int Y, int Count, int FG, int BG, char Ch) {
  const char s[1] = {Ch};
  for (int i = 0; i < Count; ++i) XYstring(X, Y + i, std::string_view(s, 1), FG, BG);
}

namespace {
struct FrameChars {
  uint8_t tl, tr, bl, br, vert, hor;
};
constexpr FrameChars kDouble{201, 187, 200, 188, 186, 205};
constexpr FrameChars kSingle{218, 191, 192, 217, 179, 196};

// Only the index is checked further down, so column 81 would land on the next row; callers must
// pass coordinates within the screen.
void PutCell(int x, int y, uint8_t ch, uint8_t at) {
  const ScreenChars c{ch, at};
  ShowScreen(&c, (y - 1) * ScreenCols + (x - 1), 1);
}

void Frame(const FrameChars& f, int X1, int Y1, int X2, int Y2, int FG, int BG) {
  // A frame is drawn whole or not at all. It needs at least 3 by 3 cells, which leaves one inside,
  // and the inside is never painted.
  if (X1 == 0 || X2 > ScreenCols || Y1 == 0 || Y2 > ScreenRows || X2 - X1 < 2 || Y2 - Y1 < 2) return;
  if (X1 < 1 || Y1 < 1) return;
  const uint8_t at = Attr(static_cast<uint8_t>(FG), static_cast<uint8_t>(BG));
  PutCell(X1, Y1, f.tl, at);
  PutCell(X2, Y1, f.tr, at);
  PutCell(X1, Y2, f.bl, at);
  PutCell(X2, Y2, f.br, at);
  for (int y = Y1 + 1; y < Y2; ++y) {
    PutCell(X1, y, f.vert, at);
    PutCell(X2, y, f.vert, at);
  }
  for (int x = X1 + 1; x < X2; ++x) {
    PutCell(x, Y1, f.hor, at);
    PutCell(x, Y2, f.hor, at);
  }
}
}  // namespace

void DoubleBox(int X1, int Y1, int X2, int Y2, int FG, int BG) { Frame(kDouble, X1, Y1, X2, Y2, FG, BG); }
void SingleBox(int X1, int Y1, int X2, int Y2, int FG, int BG) { Frame(kSingle, X1, Y1, X2, Y2, FG, BG); }

void Center(int row, std::string_view S, int FG, int BG) {
  // Ten characters start at column 35 and fill 35 to 44. The longest text that still starts on the
  // screen has 79 characters; beyond that the column drops below 1 and XYstring draws nothing.
  XYstring(40 - static_cast<int>(S.size() / 2), row, S, FG, BG);
}

void Box(int Kind, int X1, int Y1, int X2, int Y2) {
  const FrameChars& f = Kind == 2 ? kDouble : kSingle;
  // The length leaves out both corners: from column 10 to 14 it is 3. The lower bound of 0 keeps a
  // negative width from turning into a huge size_t.
  const std::string hor(static_cast<size_t>(std::max(0, X2 - X1 - 1)), static_cast<char>(f.hor));
  const char vert = static_cast<char>(f.vert);
  GotoXY(X1, Y1);
  Write(static_cast<char>(f.tl));
  Write(hor);
  GotoXY(X2, Y1);
  Write(static_cast<char>(f.tr));
  for (int y = Y1 + 1; y < Y2; ++y) {
    GotoXY(X1, y);
    Write(vert);
    GotoXY(X2, y);
    Write(vert);
  }
  GotoXY(X1, Y2);
  Write(static_cast<char>(f.bl));
  Write(hor);
  GotoXY(X2, Y2);
  Write(static_cast<char>(f.br));
}

void CursorOff() { console_state::SetCursor(CursorShape::Hidden); }
void CursorSmall() { console_state::SetCursor(CursorShape::Underline); }
void CursorBig() { console_state::SetCursor(CursorShape::Block); }
CursorShape CurrentCursor() { return console_state::cursor; }

// The four position arguments have no effect. The colours are set first so that they are in place
// when ClrScr runs.
void DefineMainScreen(int, int, int, int, int FG, int BG) {
  TextColor(FG);
  TextBackground(BG);
  ClrScr();
}
