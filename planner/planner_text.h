#pragma once
// The planner's picture as text lines, for standard output and the printer.
#include <ostream>
#include <string>

#include "planner/planner_picture.h"

// One row's characters (code page 437), trailing blanks dropped.
std::string RowText(const PictureRow& row);

// Every row as a line of UTF-8, trailing blanks dropped. With ansi, each run
// of cells of one colour starts with its colour sequence and a line that set
// any colour ends with the reset.
void WritePlannerText(std::ostream& out, const PlannerPicture& picture, bool ansi);
