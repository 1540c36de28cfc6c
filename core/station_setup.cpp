#include "core/station_setup.h"

#include <array>

namespace {
constexpr std::array<int, 9> kBandMHz = {50, 144, 432, 1296, 2304, 3300, 5600, 10000, 24000};

// v + 1, back to `first` above `last` or when v was outside first..last.
Integer Step(Integer v, int first, int last) {
  const int next = v + 1;
  return static_cast<Integer>(next < first || next > last || v < first ? first : next);
}
}  // namespace

std::optional<int> BandMHz(int b) {
  if (b < 1 || b > static_cast<int>(kBandMHz.size())) return std::nullopt;
  return kBandMHz[static_cast<size_t>(b - 1)];
}

void Local() {
  if (state.T == 0) state.TIME = "Winter";
  if (state.T == 1) state.TIME = "Summer";
}

void Freq_Band() {
  if (const auto mhz = BandMHz(state.B)) state.BAND = -static_cast<double>(*mhz) * 1e6;
}

void HomeDmsToNE() {
  SharedState& s = state;
  s.T1 = s.LAD, s.T2 = s.LAM, s.T3 = s.Lase;
  s.N = DmsToRadians(s.LAD, s.LAM, s.Lase, s.LAS, 'S');
  s.T1 = s.LOD, s.T2 = s.LOM, s.T3 = s.Lose;
  s.E = DmsToRadians(s.LOD, s.LOM, s.Lose, s.LOS, 'W');
}

void HomePositionFromDms() {
  HomeDmsToNE();
  state.N1 = state.N;
  state.E1 = state.E;
}

void NextBand() {
  state.B = Step(state.B, 1, 9);
  Freq_Band();
}

void NextMount() { state.AntennaeMount = Step(state.AntennaeMount, 1, 3); }
void NextPeriod() { state.Period = Step(state.Period, 0, 3); }
void NextPrinterMode() { state.PP = Step(state.PP, 0, 3); }

void ToggleSequence() {
  state.Tx = state.Tx == 1 ? 2 : 1;
  state.Sequence = state.Tx;
}

void ToggleSound() { state.SoundKey = state.SoundKey == 0 ? 1 : 0; }

void Time_Change() {
  state.T = state.T == 0 ? 1 : 0;
  Local();
}

void ApplyPrinterLayout() {
  SharedState& s = state;
  switch (s.PP) {
    case 1:
      s.PageLength = 68, s.TopMargin = 1, s.BottomMargin = 5;
      break;
    case 2:
      s.PageLength = 70, s.TopMargin = 1, s.BottomMargin = 1;
      break;
    case 3:
      s.TopMargin = s.TopMarginTemp, s.BottomMargin = s.BottomMarginTemp,
      s.PageLength = s.PageLengthTemp;
      break;
    default:
      break;
  }
}
