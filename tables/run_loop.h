#pragma once
// The run loop every planning table shares: day by day, step by step
// through the chosen range, one row per moment the table keeps, page by
// page on the screen and, while printing is on, on the printer.
#include <span>

#include "printer/page.h"

// A separator of the gap row: its column and character.
struct GapColumn {
  int x;
  char ch;
};

struct ScreenPlace {
  int x, y;
};

// Where the run loop writes its progress text and its completion prompt.
struct StatusPlaces {
  ScreenPlace progress;  // where the progress text goes
  ScreenPlace park;      // cursor after it
  int completedX, escX, plusX;  // on row 24
  ScreenPlace completionClear;  // blanks written before the completion prompt waits
  int completionClearCount;
};

struct TableSpec {
  int firstRow;  // first data row of a screen page

  // Observer set once before the run (null when the table sets it per step).
  void (*setObserver)();
  // The table's row at the moment in DN, GM, kept for the presentation
  // below; false when the table keeps none then. Draws and formats nothing.
  bool (*step)();
  // Texts of a kept row that both the screen and the printer show, made
  // only for rows that are shown (null when there are none).
  void (*rowTexts)();

  void (*drawFrame)();
  void (*screenHeading)();  // the day heading of DN on the screen
  void (*printHeading)();   // the day heading on the printer
  void (*screenRow)();      // the row at screen row COUNT
  void (*printRow)();       // the row on the printer

  std::span<const GapColumn> gapColumns;
  bool gapWhilePrinting;  // gap rows also while printing, and one printer line each

  PageRules page;

  const char* progressText;
  StatusPlaces status;
};

// Runs the table over YR, MN, DY .. EMN, NDY from GM in steps of DT1 hours
// until Escape; SS is 0 again when it returns.
void RunTable(const TableSpec& table);

// The same range computed without screen, keys or printer: the number of
// rows the table keeps. For measuring and checking the computation.
long SweepTable(const TableSpec& table);

// True when DT1 is a step the tables can run with: 1 to 1440 minutes.
bool IntervalUsable();
