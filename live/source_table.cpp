#include "live/source_table.h"

namespace {
#define SHIFT "\x18"
constexpr SourceEntry kSources[] = {
    {F1, 1, 3, "[F1]   ", "Moon", LightGray, "Moon"},
    {F2, 2, 4, "[F2]   ", "Sun           Noise Source", LightRed, "Sun"},
    {F3, 3, 5, "[F3]   ", "Aquarius      Quiet Source", LightCyan, "Aquarius"},
    {F4, 4, 6, "[F4]   ", "Leo           Quiet Source", LightCyan, "Leo"},
    {F5, 5, 7, "[F5]   ", "Pictor        Quiet Source", LightCyan, "Pictor"},
    {F6, 6, 8, "[F6]   ", "Cassiopeia    Noise Source", LightRed, "Cassiopeia"},
    {F7, 7, 9, "[F7]   ", "Sagittarius   Noise Source", LightRed, "Sagittarius"},
    {F8, 8, 10, "[F8]   ", "Cygnus        Noise Source", LightRed, "Cygnus"},
    {F9, 9, 11, "[F9]   ", "\xEAM17          Noise Source", LightRed, "\xEAM17"},
    {ShiftF1, 12, 13, SHIFT "[F1]  ", "P1641-45      Pulsar", LightMagenta, "P1641"},
    {ShiftF2, 13, 14, SHIFT "[F2]  ", "P1831-03      Pulsar", LightMagenta, "P1831"},
    {ShiftF3, 14, 15, SHIFT "[F3]  ", "P1858+03      Pulsar", LightMagenta, "P1858"},
    {ShiftF4, 15, 16, SHIFT "[F4]  ", "P1354-62      Pulsar", LightMagenta, "P1354"},
    {ShiftF5, 16, 17, SHIFT "[F5]  ", "Orion M42     Noise Source", LightRed, "Orion M42"},
    {ShiftF6, 17, 18, SHIFT "[F6]  ", "Taurus A      Noise Source", LightRed, "Taurus A"},
    {ShiftF7, 18, 19, SHIFT "[F7]  ", "Centaurus A   Noise Source", LightRed, "Centaurus A"},
    {ShiftF8, 19, 20, SHIFT "[F8]  ", "Virgo         Noise Source", LightRed, "Virgo"},
    {ShiftF9, 20, 21, SHIFT "[F9]  ", "Perseus A     Noise Source", LightRed, "Perseus A"},
};
#undef SHIFT
}  // namespace

std::span<const SourceEntry> SourceList() { return kSources; }

const SourceEntry* SourceByNumber(int source) {
  for (const SourceEntry& e : kSources) {
    if (e.source == source) return &e;
  }
  return nullptr;
}

const SourceEntry* SourceByKey(KeyType key) {
  for (const SourceEntry& e : kSources) {
    if (e.key == key) return &e;
  }
  return nullptr;
}
