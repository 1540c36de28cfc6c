#pragma once
// What a sweep forward through time (a table's run, a command line's range)
// keeps from one step to the next and hands to its table's step: moments
// ahead that surely keep no row, and what the echo figures carry on. Either
// only saves work; a step without a sweep gives the same row.
#include "astro/echo_figures.h"
#include "tables/horizon_skip.h"

struct TableSweep {
  HorizonSkip skip;
  EchoSweep echo;
};
