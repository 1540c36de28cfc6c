#pragma once
// A planning table run for the command line: the console tables' own steps
// over the days of the range, row by row as they are found, so that a range
// of any length streams without holding its rows.
#include "cli/utc_moment.h"
#include "tables/run_loop.h"

struct TableRange {
  UtcDateTime from;   // first day and start time (seconds are not used)
  CivilDate last;   // last day, included
  int stepMinutes = 0;
};

class TableRows {
 public:
  virtual ~TableRows() = default;
  // A day starts (DN, W and the date in YR, MN, DY set). False: stop.
  virtual bool Day() = 0;
  // A kept row: the table's values are in the shared state, with the time
  // texts made (the row's own texts not yet). False: stop.
  virtual bool Row() = 0;
};

// Runs the table over the range with the stations and settings in the
// shared state.
void StreamTable(const TableSpec& table, const TableRange& range, TableRows& rows);

// The UTC moment of the row in DN and GM, to the nearest second.
UtcDateTime RowMoment();

// GM of a start time of hh:mm, as the date entry leaves it.
double StartHours(int hour, int minute);
