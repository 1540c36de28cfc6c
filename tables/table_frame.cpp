#include "tables/table_frame.h"

#include <algorithm>
#include <vector>

#include "console/crt.h"
#include "shared/state.h"
#include "tables/screen_pager.h"

namespace {

constexpr char kVertDouble = static_cast<char>(186);
constexpr char kVertSingle = static_cast<char>(179);
constexpr char kHorDouble = static_cast<char>(205);

struct LineChars {
  char left, right, single, dbl;  // 0: no junction there
};

LineChars CharsOf(FrameLineKind kind) {
  auto c = [](int code) { return static_cast<char>(code); };
  switch (kind) {
    case FrameLineKind::Top: return {c(201), c(187), 0, 0};
    case FrameLineKind::Rule: return {c(204), c(185), 0, 0};
    case FrameLineKind::RuleDoubles: return {c(204), c(185), 0, c(203)};
    case FrameLineKind::HeadRule: return {c(204), c(185), c(209), c(203)};
    case FrameLineKind::HeadRuleThrough: return {c(204), c(185), c(209), c(206)};
    case FrameLineKind::CrossRule: return {c(204), c(185), c(216), c(206)};
    case FrameLineKind::Bottom: return {c(200), c(188), c(207), c(202)};
  }
  return {};
}

// Double line from the cursor up to (not including) column x.
void RunTo(int x) {
  state.tt = kHorDouble;
  state.nn1 = static_cast<int16_t>(x - WhereX());
  Line2();
}

}  // namespace

void FrameLine(const FrameColumns& f, int y, FrameLineKind kind) {
  const LineChars ch = CharsOf(kind);
  std::vector<std::pair<int, char>> junctions;
  if (ch.single)
    for (int x : f.singles) junctions.emplace_back(x, ch.single);
  if (ch.dbl)
    for (int x : f.doubles) junctions.emplace_back(x, ch.dbl);
  std::sort(junctions.begin(), junctions.end());
  GotoXY(f.left, y);
  Write(ch.left);
  for (const auto& [x, c] : junctions) {
    RunTo(x);
    Write(c);
  }
  RunTo(f.right);
  Write(ch.right);
}

void FrameBars(const FrameColumns& f, int y, BarSet which) {
  auto bar = [y](int x, char c) {
    GotoXY(x, y);
    Write(c);
  };
  bar(f.left, kVertDouble);
  bar(f.right, kVertDouble);
  if (which == BarSet::Edges) return;
  for (int x : f.doubles) bar(x, kVertDouble);
  if (which == BarSet::EdgesAndDoubles) return;
  for (int x : f.singles) bar(x, kVertSingle);
}
