#include "astro/sky.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "astro/angles.h"
#include "shared/real48.h"
#include "shared/state.h"

namespace {

constexpr int kBreakPoints = 50;
constexpr size_t kRealBytes = 6;
constexpr size_t kTableBytes = SkyTableValues * kRealBytes;

// A whole number of kelvin right-aligned in `width` characters, as "%*.0f"
// writes it: nearbyint rounds the same way (to nearest, ties to even) and
// is much cheaper on a table's every row.
std::string Kelvin(double kt, int width) {
  const double whole = std::nearbyint(kt);
  char buf[32];
  if (!(std::fabs(whole) < 1e15)) {
    std::snprintf(buf, sizeof buf, "%*.0f", width, kt);
    return buf;
  }
  char* end = buf;
  if (std::signbit(whole)) *end++ = '-';
  end = std::to_chars(end, buf + sizeof buf, static_cast<long long>(std::fabs(whole))).ptr;
  const auto n = static_cast<size_t>(end - buf);
  const auto w = static_cast<size_t>(width > 0 ? width : 0);
  return n < w ? std::string(w - n, ' ') + std::string(buf, n) : std::string(buf, n);
}

// The column text, 4 wide. The 50 MHz scaling can pass 9999 K near the
// galactic centre; those read in thousands (" 21k") rather than lose a digit.
std::string TemperatureText(double kt) {
  if (kt >= 9999.5) return Kelvin(kt / 1000, 3) + "k";
  return Kelvin(kt, 4);
}

}  // namespace

bool Decode_Sky_Table(const uint8_t* bytes, size_t size) {
  if (bytes == nullptr || size < kTableBytes) return false;
  for (int j = 1; j <= kBreakPoints; ++j) {
    const uint8_t* row = bytes + 3 * (j - 1) * kRealBytes;
    state.H[j] = Real48Decode(row);
    state.H1[j] = Real48Decode(row + kRealBytes);
    state.H2[j] = Real48Decode(row + 2 * kRealBytes);
  }
  return true;
}

SkyTableRead Read_Sky_Table(const char* path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return SkyTableRead::Missing;
  std::vector<uint8_t> bytes(kTableBytes);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(kTableBytes));
  const auto got = in.gcount() > 0 ? static_cast<size_t>(in.gcount()) : 0;
  return Decode_Sky_Table(bytes.data(), got) ? SkyTableRead::Loaded : SkyTableRead::Damaged;
}

double SkyTemperatureAt(double ra) {
  const auto& s = state;
  const double x = ra / s.TP * 24;
  int i = kBreakPoints;
  for (int k = 2; k <= kBreakPoints; ++k) {
    if (s.H[k] > x) {
      i = k;
      break;
    }
  }
  const auto& T = s.B > 2 ? s.H2 : s.H1;
  // The step is not divided by the break-point spacing: the table keeps its
  // break points one hour apart.
  double kt = std::trunc(T[i - 1] + (x - s.H[i - 1]) * (T[i] - T[i - 1]));
  if (s.B == 1) kt = kt * 7.4;
  return kt;
}

std::string SkyTemperatureText(double kt) { return TemperatureText(kt); }

SunBeside SunBesideMoon(double moonAz, double moonEl, double sunAz, double sunEl, double bw) {
  double am = FNA(moonAz);
  double as = FNA(sunAz);
  // Azimuths on both sides of north.
  if (am > 300 && as < 50) as = as + 360;
  if (as > 300 && am < 50) am = am + 360;
  const double daz = std::fabs(am - as);
  const double del = std::fabs(FNA(moonEl) - FNA(sunEl));
  if (daz > bw || del > bw) return SunBeside::None;
  return (daz > 0.6 || del > 0.6) ? SunBeside::InBeam : SunBeside::Eclipse;
}

void Sky_Noise_Routine1() {
  auto& s = state;
  s.KT = SkyTemperatureAt(s.MRA);
  s.SKT = TemperatureText(s.KT);
}

void Sky_Noise_Routine() {
  Sky_Noise_Routine1();
  auto& s = state;
  switch (SunBesideMoon(s.MAZ, s.MEL, s.SAZ, s.SEL, s.BW)) {
    case SunBeside::None: break;
    case SunBeside::InBeam: s.SKT = " Sun"; break;
    case SunBeside::Eclipse: s.SKT = " Ecl"; break;
  }
}
