#pragma once
// Frame lines of the table screens, drawn in the current colour with the
// code page 437 line characters.
#include <span>

// Column layout of a frame: outer edges, single-line columns and the
// double-line columns between them.
struct FrameColumns {
  int left, right;
  std::span<const int> singles;
  std::span<const int> doubles;
};

enum class FrameLineKind {
  Top,          // double top edge, no junctions
  Rule,         // double line between the side junctions, no junctions
  RuleDoubles,  // ... with down-junctions at the double columns only
  HeadRule,     // ... with down-junctions at every column
  HeadRuleThrough,  // ... down-junctions at the single columns, crossings at the double ones
  CrossRule,    // ... with crossings at every column
  Bottom,       // double bottom edge with up-junctions
};

// A horizontal line of the frame at row y.
void FrameLine(const FrameColumns& f, int y, FrameLineKind kind);

enum class BarSet { Edges, EdgesAndDoubles, All };
// The vertical bars of the frame at row y.
void FrameBars(const FrameColumns& f, int y, BarSet which);
