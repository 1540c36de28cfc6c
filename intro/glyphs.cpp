#include "intro/glyphs.h"

#include <array>
#include <string_view>

#include "console/colour_roles.h"
#include "console/crt.h"

namespace {
constexpr int kStrokeRows = 7;  // glyph rows 2 to 8
constexpr int kGlyphRows = kStrokeRows + 1;

// A letter drawn on a grid of stroke pixels; every pixel is two columns wide.
struct Shape {
  char letter;
  std::array<std::string_view, kStrokeRows> rows;  // 'X' = stroke
};

// clang-format off
constexpr Shape kShapes[] = {
    {'S', {" XXX", "X   ", "X   ", " XX ", "   X", "   X", "XXX "}},
    {'E', {"XXXX", "X   ", "X   ", "XXX ", "X   ", "X   ", "XXXX"}},
    {'L', {"X   ", "X   ", "X   ", "X   ", "X   ", "X   ", "XXXX"}},
    {'V', {"X   X", "X   X", "X   X", "X   X", "X   X", " X X ", "  X  "}},
    {'O', {" XX ", "X  X", "X  X", "X  X", "X  X", "X  X", " XX "}},
    {'R', {"XXX ", "X  X", "X  X", "XXX ", "X X ", "X  X", "X  X"}},
    {'A', {" XX ", "X  X", "X  X", "XXXX", "X  X", "X  X", "X  X"}},
    {'N', {"X   X", "XX  X", "XX  X", "X X X", "X  XX", "X  XX", "X   X"}},
    {'T', {"XXXXX", "  X  ", "  X  ", "  X  ", "  X  ", "  X  ", "  X  "}},
    {'I', {"XXX", " X ", " X ", " X ", " X ", " X ", "XXX"}},
};
// clang-format on

const Shape& ShapeOf(char letter) {
  for (const Shape& s : kShapes)
    if (s.letter == letter) return s;
  return kShapes[0];
}

int PixelColumns(const Shape& s) { return static_cast<int>(s.rows[0].size()); }

// Pixel (col, row) of the glyph box; row 0 is the shadow-only top row.
bool IsStroke(const Shape& s, int col, int row) {
  if (row < 1 || row > kStrokeRows || col < 0 || col >= PixelColumns(s)) return false;
  return s.rows[static_cast<size_t>(row - 1)][static_cast<size_t>(col)] == 'X';
}

// A shadow falls one pixel (two columns) right and one row up of a stroke.
bool IsShadow(const Shape& s, int col, int row) {
  return !IsStroke(s, col, row) && IsStroke(s, col - 1, row + 1);
}

constexpr char kFullBlock = '\xDB';
constexpr char kLightShade = '\xB0';

void DrawGlyph(char letter, int x, int y) {
  const Shape& s = ShapeOf(letter);
  for (int row = 0; row < kGlyphRows; ++row) {
    GotoXY(x, y + row);
    for (int col = 0; col <= PixelColumns(s); ++col) {
      char ch = ' ';
      Role role = Role::LetterShade;
      if (IsStroke(s, col, row)) {
        ch = kFullBlock;
        role = Role::LetterLight;
      } else if (IsShadow(s, col, row)) {
        ch = kLightShade;
        role = row == 0 ? Role::LetterLight : Role::LetterShade;  // the top edge catches the light
      }
      TextColor(role);
      Write(ch);
      Write(ch);
    }
  }
}
}  // namespace

int GlyphWidth(char letter) { return 2 * (PixelColumns(ShapeOf(letter)) + 1); }

void GlyphS(int x, int y) { DrawGlyph('S', x, y); }
void GlyphE(int x, int y) { DrawGlyph('E', x, y); }
void GlyphL(int x, int y) { DrawGlyph('L', x, y); }
void GlyphV(int x, int y) { DrawGlyph('V', x, y); }
void GlyphO(int x, int y) { DrawGlyph('O', x, y); }
void GlyphR(int x, int y) { DrawGlyph('R', x, y); }
void GlyphA(int x, int y) { DrawGlyph('A', x, y); }
void GlyphN(int x, int y) { DrawGlyph('N', x, y); }
void GlyphT(int x, int y) { DrawGlyph('T', x, y); }
void GlyphI(int x, int y) { DrawGlyph('I', x, y); }
