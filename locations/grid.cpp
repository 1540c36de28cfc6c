#include "locations/grid.h"

#include <cctype>
#include <cmath>

namespace {

bool In(char c, char lo, char hi) { return c >= lo && c <= hi; }

char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool Pair(std::string_view g, size_t at, char lo, char hi) { return In(g[at], lo, hi) && In(g[at + 1], lo, hi); }

constexpr long kSecPerDeg = 3600;

Dms Split(long seconds, char hemi) {
  const long a = std::labs(seconds);
  return Dms{static_cast<int16_t>(a / kSecPerDeg), static_cast<int16_t>(a % kSecPerDeg / 60),
             static_cast<int16_t>(a % 60), hemi};
}

}  // namespace

std::string RaiseGrid(std::string_view g) {
  std::string out(g);
  for (size_t i : {0u, 1u, 4u, 5u})
    if (i < out.size()) out[i] = Upper(out[i]);
  return out;
}

bool GridFirstCheck(std::string_view g) {
  switch (g.size()) {
    case 2: return Pair(g, 0, 'A', 'R');
    case 4: return Pair(g, 2, '0', '9');
    case 6: return Pair(g, 4, 'A', 'X');
    default: return true;
  }
}

bool GridFullCheck(std::string_view g) {
  return g.size() == 6 && Pair(g, 0, 'A', 'R') && Pair(g, 2, '0', '9') && Pair(g, 4, 'A', 'X');
}

std::string CompleteGrid(std::string_view g) {
  if (g.size() >= 6) return std::string(g.substr(0, 6));
  if (g.size() >= 4) return std::string(g.substr(0, 4)) + "LL";
  if (g.size() >= 2) return std::string(g.substr(0, 2)) + "55LL";
  return {};
}

std::string GridDisplayForm(std::string_view g) {
  std::string out(g.substr(0, std::min<size_t>(g.size(), 6)));
  for (size_t i = 0; i < out.size(); ++i) out[i] = i < 4 ? Upper(out[i]) : Lower(out[i]);
  return out;
}

GridPosition GridToQTH(std::string_view grid) {
  // In whole seconds the arithmetic is exact: a sub-square is 300 s of
  // longitude and 150 s of latitude, its centre 150 s and 75 s inside.
  const long F = grid[0] - 'A', D = grid[2] - '0', S = grid[4] - 'A';
  const long Fp = grid[1] - 'A', Dp = grid[3] - '0', Sp = grid[5] - 'A';
  long west = 180 * kSecPerDeg - 20 * F * kSecPerDeg - 2 * D * kSecPerDeg - S * 300 - 150;
  if (west < 0) west += 360 * kSecPerDeg;
  if (west > 180 * kSecPerDeg) west -= 360 * kSecPerDeg;
  const long north = (10 * Fp - 90 + Dp) * kSecPerDeg + Sp * 150 + 75;
  GridPosition p;
  p.lon = Split(west, west < 0 ? 'E' : 'W');  // an exact 0 counts as west
  p.lat = Split(north, north < 0 ? 'S' : 'N');
  return p;
}

bool ExtendedGridCheck(std::string_view g) {
  return g.size() == 8 && GridFullCheck(g.substr(0, 6)) && Pair(g, 6, '0', '9');
}

GridDegrees GridCentreDegrees(std::string_view grid) {
  // In half seconds the arithmetic stays exact: a sub-square is 600 by 300 of
  // them, an extended square 60 by 30, and each centre half a step inside.
  const long F = grid[0] - 'A', D = grid[2] - '0', S = grid[4] - 'A';
  const long Fp = grid[1] - 'A', Dp = grid[3] - '0', Sp = grid[5] - 'A';
  constexpr long kHalfPerDeg = 2 * kSecPerDeg;
  long east = (20 * F + 2 * D) * kHalfPerDeg + S * 600;
  long north = (10 * Fp + Dp) * kHalfPerDeg + Sp * 300;
  if (grid.size() >= 8) {
    east += (grid[6] - '0') * 60 + 30;
    north += (grid[7] - '0') * 30 + 15;
  } else {
    east += 300;
    north += 150;
  }
  return {static_cast<double>(north) / kHalfPerDeg - 90, static_cast<double>(east) / kHalfPerDeg - 180};
}

std::string QTHToGrid(double lonDeg, double lonMin, double lonSec, char lonHemi, double latDeg, double latMin,
                      double latSec, char latHemi) {
  constexpr long kFull = 360 * kSecPerDeg, kHalf = 180 * kSecPerDeg;
  double east = lonDeg * 3600 + lonMin * 60 + lonSec;
  if (Upper(lonHemi) == 'W') east = -east;
  double north = latDeg * 3600 + latMin * 60 + latSec;
  if (Upper(latHemi) == 'S') north = -north;
  // Whole seconds from the edge of the map; the allowance keeps a value that
  // is a whole second in decimal from falling just short of it.
  long X = static_cast<long>(std::floor(std::fmod(east + kHalf, kFull) + 1e-6));
  if (X < 0) X += kFull;
  if (X >= kFull) X -= kFull;
  long Y = static_cast<long>(std::floor(north + 90 * kSecPerDeg + 1e-6));
  if (Y < 0) Y = 0;
  if (Y >= kHalf) Y = kHalf - 1;  // the pole itself lies in the top row
  std::string g(6, ' ');
  g[0] = static_cast<char>('A' + X / (20 * kSecPerDeg));
  g[1] = static_cast<char>('A' + Y / (10 * kSecPerDeg));
  g[2] = static_cast<char>('0' + X % (20 * kSecPerDeg) / (2 * kSecPerDeg));
  g[3] = static_cast<char>('0' + Y % (10 * kSecPerDeg) / kSecPerDeg);
  g[4] = static_cast<char>('A' + X % (2 * kSecPerDeg) / 300);
  g[5] = static_cast<char>('A' + Y % kSecPerDeg / 150);
  return g;
}

std::string QTHToGrid(const Dms& lon, const Dms& lat) {
  return QTHToGrid(lon.deg, lon.min, lon.sec, lon.hemi, lat.deg, lat.min, lat.sec, lat.hemi);
}

