#pragma once
// A planning table's range for the command line: the moments the console
// tables step through, day by day, handed on as they are reached, so that a
// range of any length streams without holding its rows.
#include "astro/ephemeris_model.h"
#include "cli/utc_moment.h"

struct TableRange {
  UtcDateTime from;   // first day and start time (seconds are not used)
  CivilDate last;   // last day, included
  int stepMinutes = 0;
};

class TableSteps {
 public:
  virtual ~TableSteps() = default;
  // A day starts (DN, W and the date in YR, MN, DY set). False: stop.
  virtual bool Day() = 0;
  // A step of the day at the moment (DN and GM set). False: stop.
  virtual bool Step(const UtcMoment& at) = 0;
};

// Steps through the range exactly as the console tables do.
void StreamRange(const TableRange& range, TableSteps& steps);

// The time texts of a row at the step (GMT_TIME, LSST, LOCAL_TIME, DXLST,
// DXLOCAL_TIME), as the console tables make them for a row they keep.
void MakeRowTimeTexts();

// The UTC moment of a step, to the nearest second.
UtcDateTime RowMoment(const UtcMoment& at);

// GM of a start time of hh:mm, as the date entry leaves it.
double StartHours(int hour, int minute);
