#pragma once
// The letters of the product name in large block glyphs, 8 rows high: strokes
// of full blocks two columns wide on rows 2 to 8, each casting a light-shade
// shadow two columns right and one row up. Each routine writes rows y to
// y + 7 through text output, starting every row at column x.

// Columns a glyph occupies, shadow included.
int GlyphWidth(char letter);

void GlyphS(int x, int y);
void GlyphE(int x, int y);
void GlyphL(int x, int y);
void GlyphV(int x, int y);
void GlyphO(int x, int y);
void GlyphR(int x, int y);
void GlyphA(int x, int y);
void GlyphN(int x, int y);
void GlyphT(int x, int y);
void GlyphI(int x, int y);
