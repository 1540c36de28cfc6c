// What one frame costs through the terminal backend, written to a
// pseudo-terminal: time per present and bytes sent per frame.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>

#include "console/colors.h"
#include "pseudo_terminal.h"

namespace {
Grid RandomGrid(uint32_t seed) {
  std::mt19937 rng(seed);
  Grid g;
  for (ScreenChars& c : g) {
    c.ch = static_cast<uint8_t>(32 + rng() % 224);
    c.at = Attr(static_cast<uint8_t>(rng() % 16), static_cast<uint8_t>(rng() % 8));
  }
  return g;
}

void Report(benchmark::State& state, int64_t bytes) {
  state.counters["bytes_per_frame"] =
      benchmark::Counter(static_cast<double>(bytes) / static_cast<double>(state.iterations()));
}

// Every cell changes on every frame: two different full screens in turn.
void BM_FullScreenPresent(benchmark::State& state, const char* term) {
  PseudoTerminal pty;
  if (!pty.Open()) return state.SkipWithError("no pseudo-terminal on this machine");
  auto backend = pty.Backend(term);
  const Grid frames[2] = {RandomGrid(1), RandomGrid(2)};
  backend->Present(frames[1], 1, 1, CursorShape::Hidden);
  const int64_t before = pty.SettledBytes();
  int i = 0;
  for (auto _ : state) backend->Present(frames[i++ & 1], 1, 1, CursorShape::Hidden);
  Report(state, pty.SettledBytes() - before);
}

// A typical screen: yellow text on black with a box line; shift picks the text.
Grid TypicalScreen(int shift) {
  Grid g;
  g.fill(ScreenChars{' ', Attr(Yellow, Black)});
  for (int row = 2; row < ScreenRows; row += 2)
    for (int x = 0; x < 60; ++x)
      g[static_cast<size_t>(row * ScreenCols + x)] = {static_cast<uint8_t>('A' + (row + x + shift) % 26),
                                                      Attr(Yellow, Black)};
  for (int x = 10; x < 50; ++x) g[static_cast<size_t>(9 * ScreenCols + x)] = {205, Attr(LightCyan, Black)};
  return g;
}

// Going from one text screen to another: every text cell changes.
void BM_TypicalScreenPresent(benchmark::State& state, const char* term) {
  PseudoTerminal pty;
  if (!pty.Open()) return state.SkipWithError("no pseudo-terminal on this machine");
  auto backend = pty.Backend(term);
  const Grid frames[2] = {TypicalScreen(0), TypicalScreen(1)};
  backend->Present(frames[1], 1, 1, CursorShape::Hidden);
  const int64_t before = pty.SettledBytes();
  int i = 0;
  for (auto _ : state) backend->Present(frames[i++ & 1], 1, 1, CursorShape::Hidden);
  Report(state, pty.SettledBytes() - before);
}

// A still screen: the same frame again sends nothing.
void BM_UnchangedPresent(benchmark::State& state, const char* term) {
  PseudoTerminal pty;
  if (!pty.Open()) return state.SkipWithError("no pseudo-terminal on this machine");
  auto backend = pty.Backend(term);
  const Grid frame = RandomGrid(3);
  backend->Present(frame, 10, 5, CursorShape::Underline);
  const int64_t before = pty.SettledBytes();
  for (auto _ : state) backend->Present(frame, 10, 5, CursorShape::Underline);
  Report(state, pty.SettledBytes() - before);
}

// A live screen's clock tick: eight digits change.
void BM_ClockTickPresent(benchmark::State& state, const char* term) {
  PseudoTerminal pty;
  if (!pty.Open()) return state.SkipWithError("no pseudo-terminal on this machine");
  auto backend = pty.Backend(term);
  Grid frame = RandomGrid(4);
  backend->Present(frame, 1, 1, CursorShape::Hidden);
  const int64_t before = pty.SettledBytes();
  uint8_t digit = 0;
  for (auto _ : state) {
    digit = static_cast<uint8_t>((digit + 1) % 10);
    for (int x = 0; x < 8; ++x) frame[static_cast<size_t>(2 * ScreenCols + 30 + x)] = {uint8_t('0' + digit), Yellow};
    backend->Present(frame, 1, 1, CursorShape::Hidden);
  }
  Report(state, pty.SettledBytes() - before);
}
}  // namespace

BENCHMARK_CAPTURE(BM_FullScreenPresent, tmux_256color, "tmux-256color");
BENCHMARK_CAPTURE(BM_FullScreenPresent, screen, "screen");
BENCHMARK_CAPTURE(BM_TypicalScreenPresent, tmux_256color, "tmux-256color");
BENCHMARK_CAPTURE(BM_UnchangedPresent, tmux_256color, "tmux-256color");
BENCHMARK_CAPTURE(BM_ClockTickPresent, tmux_256color, "tmux-256color");
